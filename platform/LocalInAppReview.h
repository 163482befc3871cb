#pragma once

#include <cstdint>
#include <memory>
#include <set>

#include "platform/IInAppReview.h"

namespace platform {

// The review flow without a store: a request is granted after a short delay, and a launch with
// the information of a granted request "shows" the sheet for a moment and ends without error.
// Launching with unknown or spent information, or while a sheet is showing, fails the way the
// platform does. Delays run on the engine's real-time clock.
class LocalInAppReview final : public IInAppReview {
 public:
  static constexpr double kRequestDelaySeconds = 0.3;
  static constexpr double kLaunchDelaySeconds = 1.0;

  void RequestReviewFlow(RequestCallback done) override;
  void LaunchReviewFlow(ReviewInfo info, LaunchCallback done) override;

  bool sheetShowing() const { return state_->showing; }
  int sheetsShown() const { return state_->shown; }

 private:
  // Shared with the pending answers, which may outlive the client.
  struct State {
    std::uint64_t nextId = 1;
    std::set<std::uint64_t> granted;
    bool showing = false;
    int shown = 0;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace platform
