/*
 * Checks a two-step review flow: a request delivers an info token through a callback, and a launch
 * spends that token and reports through another callback. Time moves only when a test runs frames
 * or seconds, so answers are collected in locals and inspected between steps. The scripted double
 * goes through the same steps with chosen errors, held answers and exceptions.
 */
#include <optional>
#include <vector>

#include "platform/LocalInAppReview.h"
#include "platform/testing/InAppReviewDouble.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

class LocalInAppReviewTest : public testing_support::EngineFixture {
 protected:
  LocalInAppReview review;
};

TEST_F(LocalInAppReviewTest, RequestThenLaunchSucceedAfterTheirDelays) {
  std::optional<ReviewErrorCode> requestError;
  ReviewInfo info;
  review.RequestReviewFlow([&](ReviewErrorCode e, ReviewInfo i) {
    requestError = e;
    info = i;
  });
  // The checks bracket the delay: nothing after 0.28 s, an answer by 0.32 s. The launch below is
  // bracketed the same way, between 0.98 and 1.02 s.
  RunSeconds(0.28f);
  EXPECT_FALSE(requestError.has_value());
  RunSeconds(0.04f);
  ASSERT_EQ(requestError, ReviewErrorCode::NoError);
  ASSERT_TRUE(info);

  std::optional<ReviewErrorCode> launchError;
  review.LaunchReviewFlow(info, [&](ReviewErrorCode e) { launchError = e; });
  EXPECT_TRUE(review.sheetShowing());
  RunSeconds(0.98f);
  EXPECT_FALSE(launchError.has_value());
  RunSeconds(0.04f);
  EXPECT_EQ(launchError, ReviewErrorCode::NoError);
  EXPECT_FALSE(review.sheetShowing());
  EXPECT_EQ(review.sheetsShown(), 1);
}

TEST_F(LocalInAppReviewTest, SpentUnknownOrOverlappingLaunchesFail) {
  std::vector<ReviewInfo> infos;
  for (int i = 0; i < 2; ++i)
    review.RequestReviewFlow([&](ReviewErrorCode, ReviewInfo info) { infos.push_back(info); });
  RunSeconds(0.35f);
  ASSERT_EQ(infos.size(), 2u);
  EXPECT_NE(infos[0].id, infos[1].id);

  std::vector<ReviewErrorCode> results;
  auto keep = [&](ReviewErrorCode e) { results.push_back(e); };
  review.LaunchReviewFlow(infos[0], keep);
  review.LaunchReviewFlow(infos[1], keep);  // a sheet is already on screen
  review.LaunchReviewFlow(ReviewInfo{}, keep);
  review.LaunchReviewFlow(ReviewInfo{999}, keep);
  RunSeconds(1.05f);
  review.LaunchReviewFlow(infos[0], keep);  // already used
  RunFrames(1);
  // Results are in order of arrival, not of call. The three refusals overtake the first launch,
  // which only succeeds when its sheet closes about a second later; the reuse of its token comes
  // last.
  EXPECT_EQ(results, (std::vector<ReviewErrorCode>{
                         ReviewErrorCode::InvalidReviewInfo, ReviewErrorCode::InvalidReviewInfo,
                         ReviewErrorCode::InvalidReviewInfo, ReviewErrorCode::NoError,
                         ReviewErrorCode::InvalidReviewInfo}));
  EXPECT_EQ(review.sheetsShown(), 1);
}

class InAppReviewDoubleTest : public testing_support::EngineFixture {
 protected:
  InAppReviewDouble review;
};

TEST_F(InAppReviewDoubleTest, ScriptedErrorsAndThrowsAtEachStep) {
  std::optional<ReviewErrorCode> request, launch;
  ReviewInfo info;
  review.requestError = ReviewErrorCode::RequestFailed;
  review.RequestReviewFlow([&](ReviewErrorCode e, ReviewInfo i) {
    request = e;
    info = i;
  });
  RunFrames(1);
  EXPECT_EQ(request, ReviewErrorCode::RequestFailed);
  EXPECT_FALSE(info);

  review.requestError = ReviewErrorCode::NoError;
  review.launchError = ReviewErrorCode::LaunchFailed;
  review.answers.mode = AnswerMode::OnDemand;
  review.RequestReviewFlow([&](ReviewErrorCode e, ReviewInfo i) {
    request = e;
    info = i;
  });
  RunFrames(2);
  // This is still the value from the first round, which shows that two frames delivered nothing
  // while answers are held on demand.
  EXPECT_EQ(request, ReviewErrorCode::RequestFailed);
  ASSERT_TRUE(review.answers.ReleaseNext());
  EXPECT_EQ(request, ReviewErrorCode::NoError);
  ASSERT_TRUE(info);
  review.LaunchReviewFlow(info, [&](ReviewErrorCode e) { launch = e; });
  review.answers.ReleaseAll();
  EXPECT_EQ(launch, ReviewErrorCode::LaunchFailed);
  EXPECT_EQ(review.requests(), 2);
  ASSERT_EQ(review.launches().size(), 1u);
  EXPECT_EQ(review.launches()[0].id, info.id);

  review.throwOnRequest = true;
  // The exception comes out of the call itself, so no callback is needed.
  EXPECT_THROW(review.RequestReviewFlow(nullptr), std::runtime_error);
  review.throwOnLaunch = true;
  EXPECT_THROW(review.LaunchReviewFlow(info, nullptr), std::runtime_error);
}

}  // namespace
