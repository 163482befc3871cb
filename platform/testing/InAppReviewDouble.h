#pragma once

#include <cstdint>
#include <vector>

#include "platform/IInAppReview.h"
#include "platform/testing/HeldAnswers.h"

namespace platform {

// A scripted review client: the error code of each step, throwing steps, every call recorded.
class InAppReviewDouble final : public IInAppReview {
 public:
  HeldAnswers answers;
  ReviewErrorCode requestError = ReviewErrorCode::NoError;
  ReviewErrorCode launchError = ReviewErrorCode::NoError;
  bool throwOnRequest = false;
  bool throwOnLaunch = false;

  void RequestReviewFlow(RequestCallback done) override;
  void LaunchReviewFlow(ReviewInfo info, LaunchCallback done) override;

  int requests() const { return requests_; }
  // The information each launch was given, in order.
  const std::vector<ReviewInfo>& launches() const { return launches_; }

 private:
  int requests_ = 0;
  std::uint64_t nextId_ = 1;
  std::vector<ReviewInfo> launches_;
};

}  // namespace platform
