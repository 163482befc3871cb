/*
 * Plays the two review steps, request and launch, handing each outcome to `answers`, which decides
 * when the callback runs. A step that throws is neither counted nor answered.
 */
#include "platform/testing/InAppReviewDouble.h"

#include <stdexcept>
#include <utility>

namespace platform {

void InAppReviewDouble::RequestReviewFlow(RequestCallback done) {
  if (throwOnRequest) throw std::runtime_error("review double: request throws");
  ++requests_;
  // Read now rather than on delivery, so changing requestError does not alter an answer already
  // held.
  ReviewErrorCode error = requestError;
  // Only successful requests use up an id: success, failure, success yields 1, a default
  // ReviewInfo, then 2.
  ReviewInfo info = error == ReviewErrorCode::NoError ? ReviewInfo{nextId_++} : ReviewInfo{};
  answers.Deliver([done = std::move(done), error, info] {
    if (done) done(error, info);
  });
}

void InAppReviewDouble::LaunchReviewFlow(ReviewInfo info, LaunchCallback done) {
  if (throwOnLaunch) throw std::runtime_error("review double: launch throws");
  launches_.push_back(info);
  ReviewErrorCode error = launchError;
  answers.Deliver([done = std::move(done), error] {
    if (done) done(error);
  });
}

}  // namespace platform
