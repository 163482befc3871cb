/*
 * Checks that a service callback that throws during a frame's tick is logged and does not keep the
 * other callbacks from running, in that frame or later ones.
 */
#include <stdexcept>

#include "engine/core/Log.h"
#include "platform/ServiceTicker.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {
using ServiceTickerTest = testing_support::EngineFixture;
// Not derived from std::exception, so it carries no message and takes the "unknown exception"
// path.
struct NotAnException {};
}  // namespace

TEST_F(ServiceTickerTest, OneThrowingServiceNeverStopsTheOthers) {
  int before = 0, after = 0;
  auto first = ServiceTicker::Add([&](float) { ++before; });
  auto thrower = ServiceTicker::Add([](float) { throw NotAnException{}; });
  auto failing = ServiceTicker::Add([](float) { throw std::runtime_error("down"); });
  auto last = ServiceTicker::Add([&](float) { ++after; });
  RunFrames(3);
  // Three frames give three ticks to the callbacks on both sides of the throwers.
  EXPECT_EQ(before, 3);
  EXPECT_EQ(after, 3);
  EXPECT_TRUE(engine::Log::Contains("service tick failed: down"));
  EXPECT_TRUE(engine::Log::Contains("service tick failed with an unknown exception"));
}
