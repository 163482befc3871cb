// Its own program: it replaces the global operator new to count every heap allocation, which
// must not leak into the other test programs.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/presentation/AudioLog.h"
#include "match/CreateRainRippleAndFlow.h"
#include "match/GameModeManager.h"
#include "platform/Services.h"
#include "platform/testing/FakeAnalytics.h"
#include "support/BotArena.h"
#include "support/PresentedFight.h"

namespace {
std::atomic<std::uint64_t> allocations{0};

void* Allocate(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) {
  return Allocate(size);
}
void* operator new[](std::size_t size) {
  return Allocate(size);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

using testing_support::BotArena;
using testing_support::BotArenaBuilder;

// The seeded four-a-side fight of the fight benchmark. By 90 s every shooter's bullet and flash
// pools have reached what the fight ever needs (one shooter first needs one more bullet in
// flight after the first minute), every soldier has died and come back, and the paths and
// contact lists have grown to their size: from then on a frame allocates nothing, not when a
// bullet is fired, put away or hits, nor when a soldier dies or respawns.
TEST_F(BotArena, SettledFourAgainstFourFrameAllocatesNothing) {
  GameModeManager::GameMode = std::string(Constants::GameMode4vs4);
  engine::Random::InitState(1234);
  Build({0.f, 0.f, -35.f}, 8);
  std::vector<MonsterController*> all = BotArenaBuilder::StartFight(4);
  constexpr float dt = 1.f / 50.f;
  auto deaths = [&all] {
    int n = 0;
    for (const auto& t : testing_support::TallyOf(all)) n += t.deaths;
    return n;
  };
  for (int f = 0; f < 90 * 50; ++f) engine::Runtime::Get().Frame(dt);
  int deathsBefore = deaths();
  std::uint64_t before = allocations.load();
  for (int f = 0; f < 20 * 50; ++f) engine::Runtime::Get().Frame(dt);
  std::uint64_t made = allocations.load() - before;
  EXPECT_EQ(made, 0u) << "heap allocations in 1000 settled frames";
  // The window saw soldiers die (and so respawn), not a lull.
  EXPECT_GT(deaths(), deathsBefore);
}

// The seeded team fight in rain with everything shown (flashes, hit effects, decals, blood on
// the bodies and the screen, falls, glows, pointers, the feed, the weather and its thunder), the
// user firing by auto-shoot: after 60 s
// what it shows comes from pools, so 20 s more allocate nothing.
class PresentedFightAllocation : public testing_support::EngineFixture {};

TEST_F(PresentedFightAllocation, SettledPresentedFightAllocatesNothing) {
  auto analytics = std::make_shared<platform::fakes::FakeAnalytics>();
  platform::Services::Set<platform::IAnalytics>(analytics);
  ASSERT_TRUE(testing_support::PresentedFight::Begin(7));
  MonsterController* user = testing_support::PresentedFight::User();
  ASSERT_TRUE(user);
  const int perSecond = static_cast<int>(1.f / testing_support::PresentedFight::kDt);
  for (int f = 0; f < 60 * perSecond; ++f) testing_support::PresentedFight::Step();
  const int shotsBefore = user->TotalBulletsFired;
  // A thunder 5 s into the window: its flash on the camera and its sound come from what the
  // earlier thunders made.
  auto* thunder = engine::FindObjectOfType<CreateRainRippleAndFlow>();
  ASSERT_TRUE(thunder && thunder->_toRunUpdate);
  thunder->_timeCount = thunder->_nextThunderTime - 5.f;
  const int thunders = engine::AudioLog::CountOf("thunder");
  ASSERT_GT(thunders, 0);
  std::uint64_t before = allocations.load();
  for (int f = 0; f < 20 * perSecond; ++f) testing_support::PresentedFight::Step();
  std::uint64_t made = allocations.load() - before;
  EXPECT_EQ(made, 0u) << "heap allocations in 20 settled seconds of the presented fight";
  // The window saw the user fire, and a thunder.
  EXPECT_GT(user->TotalBulletsFired, shotsBefore);
  EXPECT_EQ(engine::AudioLog::CountOf("thunder"), thunders + 1);
  analytics->AnswerDependencyCheck();
}

}  // namespace
