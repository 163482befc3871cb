/*
 * Plays the two steps of a review on timers: a request hands out a numbered permission, and a
 * launch spends it. Both steps work on one shared state, which the timer callbacks keep alive.
 */
#include "platform/LocalInAppReview.h"

#include <utility>

#include "platform/MainThreadTimer.h"

namespace platform {

template <>
std::shared_ptr<IInAppReview> MakeLocalService<IInAppReview>() {
  return std::make_shared<LocalInAppReview>();
}

void LocalInAppReview::RequestReviewFlow(RequestCallback done) {
  ReviewInfo info{state_->nextId++};
  MainThreadTimer::After(kRequestDelaySeconds, [state = state_, info, done = std::move(done)] {
    // The id counts only from here on; a launch before the delay ends is refused.
    state->granted.insert(info.id);
    if (done) done(ReviewErrorCode::NoError, info);
  });
}

void LocalInAppReview::LaunchReviewFlow(ReviewInfo info, LaunchCallback done) {
  // Spent even when refused: the same information never opens a sheet twice.
  bool known = state_->granted.erase(info.id) > 0;
  if (!known || state_->showing) {
    MainThreadTimer::After(0.0, [done = std::move(done)] {
      if (done) done(ReviewErrorCode::InvalidReviewInfo);
    });
    return;
  }
  // Set before the timer starts, so a second launch in the meantime is refused.
  state_->showing = true;
  ++state_->shown;
  MainThreadTimer::After(kLaunchDelaySeconds, [state = state_, done = std::move(done)] {
    state->showing = false;
    if (done) done(ReviewErrorCode::NoError);
  });
}

}  // namespace platform
