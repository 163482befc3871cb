/*
 * Checks calls made to native classes by name, from the bridge that carries them up to the handle
 * that game code holds. The first two tests drive a LocalNativeBridge of their own and read back
 * the watchdog state that its calls change. The handle test goes through the Services slot instead
 * and swaps the bridge there halfway. The last test covers the scripted double that other tests
 * rely on.
 */
#include <memory>
#include <vector>

#include "platform/LocalNativeBridge.h"
#include "platform/NativeClass.h"
#include "platform/testing/NativeBridgeDouble.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

class NativeBridgeTest : public testing_support::EngineFixture {};

TEST_F(NativeBridgeTest, LocalWatchdogFollowsItsCallsAndRecordsThemInOrder) {
  LocalNativeBridge bridge;
  // True means that the class and method are known, not that the call had an effect.
  EXPECT_TRUE(bridge.CallStatic("ANRSupervisor", "start"));
  EXPECT_FALSE(bridge.watchdogRunning());  // nothing to run before "create"
  EXPECT_TRUE(bridge.CallStatic("ANRSupervisor", "create"));
  EXPECT_TRUE(bridge.CallStatic("ANRSupervisor", "start"));
  EXPECT_TRUE(bridge.watchdogCreated());
  EXPECT_TRUE(bridge.watchdogRunning());
  EXPECT_TRUE(bridge.CallStatic("ANRSupervisor", "generateANROnMainThreadTEST"));
  EXPECT_EQ(bridge.testHangsRequested(), 1);
  EXPECT_TRUE(bridge.CallStatic("ANRSupervisor", "stop"));
  EXPECT_FALSE(bridge.watchdogRunning());

  EXPECT_EQ(bridge.calls(),
            (std::vector<NativeCall>{{"ANRSupervisor", "start"},
                                     {"ANRSupervisor", "create"},
                                     {"ANRSupervisor", "start"},
                                     {"ANRSupervisor", "generateANROnMainThreadTEST"},
                                     {"ANRSupervisor", "stop"}}));
}

TEST_F(NativeBridgeTest, UnknownClassOrMethodIsRefusedRecordedAndLogged) {
  LocalNativeBridge bridge;
  // Names are matched by case: "Create" is refused although "create" is a known method.
  EXPECT_FALSE(bridge.CallStatic("ANRSupervisor", "Create"));
  EXPECT_FALSE(bridge.CallStatic("Nope", "start"));
  EXPECT_FALSE(bridge.watchdogCreated());
  EXPECT_EQ(bridge.calls().size(), 2u);
  EXPECT_TRUE(engine::Log::Contains("Nope.start"));
}

TEST_F(NativeBridgeTest, HandleCallsTheActiveBridge) {
  // The shared pointer keeps the local bridge alive after the slot is given to the fake, so its
  // state can still be read at the end.
  auto local = std::dynamic_pointer_cast<LocalNativeBridge>(Services::Shared<INativeBridge>());
  ASSERT_NE(local, nullptr);
  NativeClass supervisor("ANRSupervisor");
  EXPECT_TRUE(supervisor.CallStatic("create"));
  EXPECT_TRUE(local->watchdogCreated());

  auto fake = std::make_shared<NativeBridgeDouble>();
  Services::Set<INativeBridge>(fake);
  // The handle was made before the swap yet reaches the fake, so it must look up the bridge at
  // each call instead of keeping one.
  EXPECT_TRUE(supervisor.CallStatic("start"));
  EXPECT_EQ(fake->CountOf("ANRSupervisor", "start"), 1);
  EXPECT_FALSE(local->watchdogRunning());

  // A handle without a class tests false and refuses the call before any bridge sees it, which is
  // why the fake's count stays at 1.
  NativeClass none;
  EXPECT_FALSE(none);
  EXPECT_FALSE(none.CallStatic("start"));
  EXPECT_EQ(fake->calls().size(), 1u);
}

TEST_F(NativeBridgeTest, DoubleRefusesNamedClassesAndThrowsAfterRecording) {
  NativeBridgeDouble bridge;
  bridge.missingClasses = {"ANRSupervisor"};
  EXPECT_FALSE(bridge.CallStatic("ANRSupervisor", "create"));
  EXPECT_TRUE(bridge.CallStatic("Other", "create"));
  bridge.throwOnCall = true;
  EXPECT_THROW(bridge.CallStatic("ANRSupervisor", "start"), std::runtime_error);
  // The refused call and the throwing call both count: create, Other.create and start make 3.
  EXPECT_EQ(bridge.calls().size(), 3u);
  EXPECT_EQ(bridge.CountOf("ANRSupervisor", "start"), 1);
}

}  // namespace
