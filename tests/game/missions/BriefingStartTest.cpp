/*
 * Checks the campaign briefing: which story card opens, what it says, and how its buttons release
 * WaitForGameToStart, the static gate that holds the match back. The first fixture calls the start
 * methods on bare components, and the second activates the real prefab and works it through its
 * buttons. The prefab reads the game mode, level type and level record from statics when it
 * starts, so these have to be set before it is activated, and TearDown resets them for the next
 * test.
 */
#include <gtest/gtest.h>

#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/presentation/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/GameModeManager.h"
#include "match/LevelDesigner.h"
#include "match/LevelDetailsForCampaign.h"
#include "match/RainAndSnowModeManagerGameStarter.h"
#include "match/StartGamePlayManager.h"
#include "missions/LaterStoryManager.h"
#include "missions/StoryFinishedAnimationEvent.h"
#include "missions/StoryModeManager.h"
#include "scenes/BriefingPrefab.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;

// The card is a child of the briefing's object, so hiding the briefing hides the card with it.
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
  // The gate is static and would otherwise stay closed for whichever test runs next.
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
    // The first pass leaves the gate open and the briefing hidden, so both are put back before the
    // second start is tried.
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

namespace {

using engine::GameObject;

// Finds the first object of that name below the root, hidden ones included, or returns null. The
// helpers of the fixture use the result unchecked, so the name must exist in the prefab. Where
// several cards hold an object of the same name, search from the card instead of the root.
engine::GameObject* Under(engine::GameObject& root, std::string_view name) {
  for (engine::Transform* t : root.GetComponentsInChildren<engine::Transform>(true))
    if (t->gameObject()->name() == name) return t->gameObject();
  return nullptr;
}

class Briefing : public testing_support::EngineFixture {
 protected:
  // The two goal numbers differ, 6 enemies and 5 tents, so a label shows which of them it was
  // filled from.
  void SetUp() override {
    EngineFixture::SetUp();
    LoadScene("map", [](engine::Scene&) {});
    GameModeManager::GameMode = std::string(Constants::GameModeCampaign);
    level = GameObject::Create("Level")->AddComponent<LevelDetailsForCampaign>();
    level->NumberOfEnemies = 6;
    level->NumberOfTents = 5;
    LevelDesigner::CurrentLevelDetails = level;
  }
  // Everything set here or by a test is static and outlives the scene. The level pointer in
  // particular would be left pointing at an object of a scene that is gone.
  void TearDown() override {
    StartGamePlayManager::WaitForGameToStart = false;
    GameModeManager::GameMode.clear();
    LevelDesigner::CurrentLevelDetails = nullptr;
    LevelDesigner::CurrentLevelType.clear();
    RainAndSnowModeManagerGameStarter::IsRainMode = false;
    EngineFixture::TearDown();
  }
  // The briefing of a campaign level of `type`, shown as the match start-up shows it.
  GameObject* Show(std::string_view type) {
    // The type is written before the prefab is made and the gate is closed before the root goes
    // active, so the briefing meets both as soon as it starts. The frame afterwards lets it fill
    // its labels.
    LevelDesigner::CurrentLevelType = std::string(type);
    root = engine::Instantiate(scenes::BriefingPrefab());
    StartGamePlayManager::WaitForGameToStart = true;
    root->SetActive(true);
    RunFrames(1);
    return root;
  }
  std::string Label(std::string_view name) {
    return Under(*root, name)->GetComponent<engine::Text>()->text;
  }
  // Asks about the whole chain of parents: a panel that is switched on inside a hidden card counts
  // as not shown.
  bool Shown(std::string_view name) { return Under(*root, name)->activeInHierarchy(); }
  // Fires the click handlers directly, so it works on a hidden button too; check Shown first where
  // visibility matters.
  void Press(std::string_view name) {
    Under(*root, name)->GetComponent<engine::Button>()->onClick.Invoke();
  }

  LevelDetailsForCampaign* level = nullptr;
  GameObject* root = nullptr;
};

TEST_F(Briefing, TheHostageCardOpensOnItsMissionAndItsStartOpensTheGateOnce) {
  Show(LevelDesigner::RescueHostessMode);
  EXPECT_TRUE(Shown("HostageRescueStory"));
  EXPECT_FALSE(Shown("SniperStory"));
  EXPECT_TRUE(Shown("MessageReceivedPanel"));
  EXPECT_FALSE(Shown("DescriptionPanel"));
  // The skip button is held back at first and has appeared 1.6 seconds later.
  EXPECT_FALSE(Shown("SkipButton"));
  RunSeconds(1.6f);
  // Looked up inside the hostage card, because a search from the root could return another card's
  // button.
  EXPECT_TRUE(Under(*Under(*root, "HostageRescueStory"), "SkipButton")->activeInHierarchy());

  Press("OpenMessageButton");
  EXPECT_FALSE(Shown("MessageReceivedPanel"));
  EXPECT_TRUE(Shown("DescriptionPanel"));
  EXPECT_EQ(Label("MissionWord"), "HOSTAGE RESCUE");
  EXPECT_EQ(Label("MissionLine"), "FREE THREE HOSTAGES FROM KIDNAPPERS");
  EXPECT_EQ(Label("MissionDescription"),
            "HOSTAGE RESCUE \n\nSPECIAL AGENT, \n\nTHREE COMMONERS ABDUCTED BY ARMED TROOPS NEED "
            "TO BE RESCUED.");
  EXPECT_EQ(Under(*root, "MissionTypeImage")->GetComponent<engine::Image>()->sprite,
            "HostageMission");
  EXPECT_TRUE(Shown("HostageIcons"));
  // A rescue shows the hostage icons in place of the death toll; the other missions do the
  // reverse.
  EXPECT_FALSE(Under(*root, "DeathToll")->activeSelf());
  EXPECT_EQ(Label("KillsNeeded"), "6");

  Press("StartGameButton");
  EXPECT_FALSE(StartGamePlayManager::WaitForGameToStart);
  EXPECT_FALSE(root->activeSelf());
  // The purchase panel holds the gate next; a late story end must not release it.
  StartGamePlayManager::WaitForGameToStart = true;
  Under(*root, "FirstStory")->GetComponent<StoryFinishedAnimationEvent>()->AnimationFinished();
  // Both late starts arrive after the gate has been released once and closed again by someone
  // else, so they must leave it closed.
  root->GetComponent<StoryModeManager>()->StartGamePressed();
  EXPECT_TRUE(StartGamePlayManager::WaitForGameToStart);
}

// The goal depends on the type: sniper and safeguard levels show the 6 enemies, while the shelter
// mission shows the 5 tents with a colon in front.
TEST_F(Briefing, EachMissionCardShowsItsTypeAndGoal) {
  struct Case {
    std::string_view type;
    const char* story;
    const char* word;
    const char* line;
    const char* sprite;
    const char* goal;
  } cases[] = {
      {LevelDesigner::SniperMode, "SniperStory", "SNIPER", "USE SNIPER TO KILL FROM DISTANCE",
       "SniperMission", "6"},
      {LevelDesigner::FireMode, "FiremodeStory", "SHELTER DEMOLISH", "BURN THE HOME OF ENEMY",
       "ShelterMission", ": 5"},
      {LevelDesigner::SafeGuardMode, "SafeGuardStory", "SAFEGUARD BASE", "PROTECT YOUR CAMP",
       "SafeGuardMission", "6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.story);
    Show(c.type);
    EXPECT_TRUE(Shown(c.story));
    EXPECT_EQ(Label("MissionWord"), c.word);
    EXPECT_EQ(Label("MissionLine"), c.line);
    EXPECT_EQ(Under(*root, "MissionTypeImage")->GetComponent<engine::Image>()->sprite, c.sprite);
    EXPECT_EQ(Label("KillsNeeded"), c.goal);
    EXPECT_TRUE(Under(*root, "DeathToll")->activeSelf());
    EXPECT_FALSE(Under(*root, "HostageIcons")->activeSelf());
    // The old briefing is removed and a frame run before the next card is built, so that two
    // briefings are never up together.
    engine::Destroy(root);
    RunFrames(1);
  }
  Show(LevelDesigner::SafeGuardMode);
  EXPECT_EQ(Label("MissionDescription"),
            "SAFEGUARD BASE \n\nSPECIAL AGENT, \n\nREBEL FORCES ARE APPROACHING TOWARDS OUR "
            "VALUABLE RESERVES. SAGEGUARD OUR RESERVES. DON'T LET THEM LOOT OUR RESOURCES.");
}

// The missing record affects only the goal; the mission's title comes from the level type and is
// still filled in. Show can't be used here, since the label has to be changed between making the
// prefab and activating it.
TEST_F(Briefing, WithoutALevelRecordTheGoalKeepsItsText) {
  LevelDesigner::CurrentLevelDetails = nullptr;
  LevelDesigner::CurrentLevelType = std::string(LevelDesigner::FireMode);
  root = engine::Instantiate(scenes::BriefingPrefab());
  Under(*root, "KillsNeeded")->GetComponent<engine::Text>()->text = "?";
  root->SetActive(true);
  RunFrames(1);
  EXPECT_EQ(Label("KillsNeeded"), "?");
  EXPECT_EQ(Label("MissionWord"), "SHELTER DEMOLISH");
}

TEST_F(Briefing, ATeamMatchShowsNoStory) {
  // Replaces the campaign mode set by SetUp. The level type is still given, so it is the mode
  // alone that keeps the stories away.
  GameModeManager::GameMode = std::string(Constants::GameMode4vs4);
  Show(LevelDesigner::SniperMode);
  for (const char* story : {"SniperStory", "FiremodeStory", "HostageRescueStory", "SafeGuardStory"})
    EXPECT_FALSE(Shown(story)) << story;
}

TEST_F(Briefing, TheRainIsSilentWhileTheBriefingIsUp) {
  auto* weather = GameObject::Create("Weather")->AddComponent<RainAndSnowModeManagerGameStarter>();
  auto* rain = GameObject::Create("RainSound")->AddComponent<engine::AudioSource>();
  // The source is muted through the weather manager's list, so a sound that isn't entered there
  // would play on.
  weather->AllAudioSources.emplace_back(rain);
  RainAndSnowModeManagerGameStarter::IsRainMode = true;
  Show(LevelDesigner::SniperMode);
  EXPECT_FALSE(rain->enabled());
  Press("OpenMessageButton");
  Press("StartGameButton");
  // Starting the game gives the rain its sound back.
  EXPECT_TRUE(rain->enabled());
}

}  // namespace
