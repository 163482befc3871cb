#include "match/GameManager.h"
#include "match/Timer.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class SingletonLookup : public testing_support::EngineFixture {};

// A manager removed with Destroy(component) is gone for its callers at once, not at the end of
// the frame: the next look-up finds the other one, or none.
TEST_F(SingletonLookup, AComponentMarkedForDestructionIsNotReturned) {
  GameObject* first = GameObject::Create("First");
  first->AddComponent<GameManager>();
  RunFrames(1);
  GameManager* cached = GameManager::GetInstance();
  ASSERT_NE(cached, nullptr);
  engine::Destroy(cached);
  EXPECT_EQ(GameManager::GetInstance(), nullptr);

  GameObject::Create("Clock")->AddComponent<Timer>();
  GameObject* second = GameObject::Create("Second");
  auto* clock = second->AddComponent<Timer>();
  RunFrames(1);
  Timer* found = Timer::GetInstance();
  ASSERT_NE(found, nullptr);
  engine::Destroy(found);
  EXPECT_EQ(Timer::GetInstance(),
            found == clock ? GameObject::Find("Clock")->GetComponent<Timer>() : clock);
}

}  // namespace
