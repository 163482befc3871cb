#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/Services.h"

namespace platform {

enum class ReviewErrorCode {
  NoError,
  // The store that hosts reviews is missing or cannot be reached.
  ServiceUnavailable,
  RequestFailed,
  LaunchFailed,
  // The review information is empty, already used, or another flow is on screen.
  InvalidReviewInfo,
};

// What a granted request hands to the launch; good for one launch.
struct ReviewInfo {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

// The platform's in-app review: request a flow, then launch it with the information received.
// Both answers arrive as callbacks on the main thread.
class IInAppReview {
 public:
  using RequestCallback = std::function<void(ReviewErrorCode, ReviewInfo)>;
  using LaunchCallback = std::function<void(ReviewErrorCode)>;
  virtual ~IInAppReview() = default;

  virtual void RequestReviewFlow(RequestCallback done) = 0;
  // Ends (the callback) when the review sheet closes.
  virtual void LaunchReviewFlow(ReviewInfo info, LaunchCallback done) = 0;
};

template <>
std::shared_ptr<IInAppReview> MakeLocalService<IInAppReview>();

}  // namespace platform
