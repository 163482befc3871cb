#include <cstdlib>
#include <memory>

#include "platform/IAdNetwork.h"
#include "platform/IRemoteConfig.h"
#include "platform/LocalCloudFileStore.h"
#include "platform/LocalInAppReview.h"
#include "platform/LocalNativeBridge.h"
#include "platform/LocalReachability.h"
#include "platform/LocalVibration.h"
#include "platform/LocalWebRequests.h"
#include "platform/MainThreadTimer.h"
#include "platform/StbImageCodec.h"
#include "platform/notifications/INotifications.h"
#include "platform/testing/CloudFileStoreDouble.h"
#include "platform/testing/ImageCodecDouble.h"
#include "platform/testing/InAppReviewDouble.h"
#include "platform/testing/NativeBridgeDouble.h"
#include "platform/testing/ReachabilityDouble.h"
#include "platform/testing/VibrationDouble.h"
#include "platform/testing/WebRequestsDouble.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

class ServicesTest : public testing_support::EngineFixture {};

// The game gets the local implementation; a test's double holds until the process resets.
template <class Interface, class Local, class Double>
void ExpectSwapAndReset() {
  EXPECT_NE(dynamic_cast<Local*>(&Services::Get<Interface>()), nullptr);
  auto fake = std::make_shared<Double>();
  Services::Set<Interface>(fake);
  EXPECT_EQ(&Services::Get<Interface>(), fake.get());
  engine::Runtime::Reset();
  EXPECT_NE(dynamic_cast<Local*>(&Services::Get<Interface>()), nullptr);
}

TEST_F(ServicesTest, EachServiceDefaultsToItsLocalImplementationAndResets) {
  ExpectSwapAndReset<IWebRequests, LocalWebRequests, WebRequestsDouble>();
  ExpectSwapAndReset<IImageCodec, StbImageCodec, ImageCodecDouble>();
  ExpectSwapAndReset<ICloudFileStore, LocalCloudFileStore, CloudFileStoreDouble>();
  ExpectSwapAndReset<IInAppReview, LocalInAppReview, InAppReviewDouble>();
  ExpectSwapAndReset<INativeBridge, LocalNativeBridge, NativeBridgeDouble>();
  ExpectSwapAndReset<IReachability, LocalReachability, ReachabilityDouble>();
  ExpectSwapAndReset<IVibration, LocalVibration, VibrationDouble>();
}

TEST_F(ServicesTest, TimerRunsInTheFirstFramePastItsDelayAndDiesWithTheProcess) {
  int ran = 0;
  MainThreadTimer::After(0.1, [&] { ++ran; });
  MainThreadTimer::After(0.0, [&] { ran += 10; });
  EXPECT_EQ(ran, 0);
  RunFrames(1);  // t = 0.02
  EXPECT_EQ(ran, 10);
  RunFrames(3);  // t = 0.08
  EXPECT_EQ(ran, 10);
  RunFrames(2);  // t = 0.12
  EXPECT_EQ(ran, 11);

  MainThreadTimer::After(0.05, [&] { ran += 100; });
  engine::Runtime::Reset();
  RunFrames(10);
  EXPECT_EQ(ran, 11);
}

// The services that take themselves off a shared list when they end may still be held by their
// slot when the program exits; the lists must outlive them. A fresh process (re-run of this
// test alone) makes the slots before the lists, as the game does.
TEST_F(ServicesTest, ServicesStillHeldAtExitEndCleanly) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        Services::Get<IAdNetwork>();
        Services::Get<IRemoteConfig>();
        Services::Get<INotifications>();
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
