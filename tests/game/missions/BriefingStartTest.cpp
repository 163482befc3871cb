#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "match/StartGamePlayManager.h"
#include "missions/LaterStoryManager.h"
#include "missions/StoryModeManager.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;

class BriefingStart : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    LoadScene("map", [](engine::Scene&) {});
    briefing = GameObject::Create("StoryModeManager")->AddComponent<StoryModeManager>();
    card =
        GameObject::Create("LaterStory", briefing->transform())->AddComponent<LaterStoryManager>();
    StartGamePlayManager::WaitForGameToStart = true;
  }
  void TearDown() override {
    StartGamePlayManager::WaitForGameToStart = false;
    EngineFixture::TearDown();
  }
  StoryModeManager* briefing = nullptr;
  LaterStoryManager* card = nullptr;
};

TEST_F(BriefingStart, EitherStartOpensTheGateAndHidesTheBriefing) {
  for (bool fromCard : {false, true}) {
    SCOPED_TRACE(fromCard ? "card" : "briefing");
    StartGamePlayManager::WaitForGameToStart = true;
    briefing->gameObject()->SetActive(true);
    RunFrames(1);
    // Through the method tables, as the buttons and the story's end event call them.
    if (fromCard)
      card->CallMethod("StartGame", {});
    else
      briefing->CallMethod("StartGamePressed", {});
    EXPECT_FALSE(StartGamePlayManager::WaitForGameToStart);
    EXPECT_FALSE(briefing->gameObject()->activeSelf());
  }
}

}  // namespace
