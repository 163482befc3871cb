/*
 * Checks the campaign's level screen: which chapter opens, what the level buttons say and what
 * pressing one sets up for the match. OpenLevels stores the highest level, opens the menu, fills
 * the level table with numbered records and only then opens the screen that reads the table. The
 * tests press buttons named after their level and read the statics they set. ZigZag needs none of
 * this: it runs the button creator in a small scene and turns the finished row into a string.
 */
#include <string>
#include <vector>

#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "frontend/CampaignModeEpisodeButtonsCreator.h"
#include "frontend/LevelSelectionPanelManager.h"
#include "frontend/LevelsListManager.h"
#include "match/GameModeManager.h"
#include "match/LevelDesigner.h"
#include "match/LevelDetailsForCampaign.h"
#include "match/MapPartsManager.h"
#include "support/FrontEndScenes.h"

namespace {

using engine::GameObject;
using engine::Prefs;
using Mode = LevelDetailsForCampaign::LevelMode;

class Levels : public testing_support::FrontEndScenes {
 protected:
  // The campaign's level screen with `records` levels in the table and `highest` unlocked.
  void OpenLevels(int records, int highest) {
    Prefs::SetInt(Constants::NewModesCurrentHighestLevel, highest);
    Prefs::SetString(Constants::GameMode, Constants::GameModeCampaign);
    GameModeManager::GameMode = std::string(Constants::GameModeCampaign);
    OpenMainMenu();
    // The menu's own level table, filled with this test's records.
    LevelsListManager* list = LevelsListManager::GetInstance();
    if (!list) {
      GameObject* table = GameObject::Create("Table");
      // The table and the records under it must outlive the scene change that OpenGameStarter
      // makes below.
      engine::DontDestroyOnLoad(table);
      list = table->AddComponent<LevelsListManager>();
    }
    list->LevelsList.clear();
    for (int n = 1; n <= records; ++n) {
      auto* r = GameObject::Create("L" + std::to_string(n), list->transform())
                    ->AddComponent<LevelDetailsForCampaign>();
      r->ThisLevelNumber = n;
      // The mode follows from the level number, which gives the tests their expected texts: level
      // 12 has mode 2, and levels 5 and 10 have mode 0.
      r->ModeForThisLevel = static_cast<Mode>(n % 5);
      list->LevelsList.emplace_back(r);
    }
    // Set before the screen opens, so that the screen reads the table filled here.
    LevelsListManager::Instance = list;
    OpenGameStarter();
    RunFrames(2);
  }
  std::string Detail(int level) {
    GameObject* b = Find("Level" + std::to_string(level));
    return b ? b->transform()
                   ->Find("LevelDetailText")
                   ->gameObject()
                   ->GetComponent<engine::Text>()
                   ->text
             : "<none>";
  }
  // The marker is the button's first child, so this depends on the child order in the button's
  // template. A missing button counts as unmarked.
  bool Marked(int level) {
    GameObject* b = Find("Level" + std::to_string(level));
    return b && b->transform()->GetChild(0)->gameObject()->activeSelf();
  }
};

TEST_F(Levels, TheHighestLevelOpensItsChapterAndIsMarked) {
  OpenLevels(50, 10);
  EXPECT_TRUE(Shown("Chapter1"));
  EXPECT_FALSE(Shown("Chapter2"));
  EXPECT_TRUE(Marked(10));
  EXPECT_FALSE(Marked(9));
  EXPECT_EQ(Detail(1), "HOSTAGE RESCUE");  // level 1: mode 1
  EXPECT_EQ(Detail(5), "SNIPER");
  // Level 10 is the last of its chapter, so the scroller stands at its end.
  EXPECT_FLOAT_EQ(LevelSelectionPanelManager::GetInstance()->Chapter1LevelsScrollerSlider->value(),
                  1.f);
  ASSERT_TRUE(Press("ChapterButtonPressed2"));
  RunFrames(1);
  // With 10 as the highest level, all of chapter 2 is still locked.
  for (int level = 11; level <= 20; ++level) EXPECT_EQ(Detail(level), "LOCKED") << level;
}

TEST_F(Levels, OneLevelFurtherOpensTheNextChapter) {
  OpenLevels(50, 11);
  EXPECT_TRUE(Shown("Chapter2"));
  EXPECT_TRUE(Marked(11));
  EXPECT_NE(Detail(11), "LOCKED");
  // Levels 12 to 14 lie beyond the highest level, 11, and still show their modes. In the test
  // above, the same buttons said LOCKED while chapter 2 had not been reached.
  EXPECT_EQ(Detail(12), "SAFEGUARD BASE");  // level 12: mode 2
  EXPECT_EQ(Detail(13), "SHELTER DEMOLISH");
  EXPECT_EQ(Detail(14), "BOMB DEFUSAL");
}

TEST_F(Levels, APlayableLevelSetsTheMatchAndOpensTheGunChoice) {
  OpenLevels(50, 12);
  GameModeManager::GameMode = std::string(Constants::GameModeCampaign);
  ASSERT_TRUE(Press("Level12"));
  EXPECT_EQ(LevelDesigner::CurrentLevelNumberValue, 12);
  EXPECT_EQ(MapPartsManager::_mapPart, 1);
  ASSERT_TRUE(LevelDesigner::CurrentLevelDetails);
  EXPECT_EQ(LevelDesigner::CurrentLevelDetails->ThisLevelNumber, 12);
  EXPECT_TRUE(Shown("SelectionPanel"));
  EXPECT_FALSE(Shown("NewLevelsModeObject"));
}

TEST_F(Levels, ALevelBeyondTheHighestDoesNothing) {
  OpenLevels(50, 12);
  // A known value to compare with: had the press been taken, it would be 13. The result of Press
  // is left unchecked, since it does not matter whether the button refuses or ignores it.
  LevelDesigner::CurrentLevelNumberValue = 0;
  Press("Level13");
  EXPECT_EQ(LevelDesigner::CurrentLevelNumberValue, 0);
  EXPECT_TRUE(Shown("NewLevelsModeObject"));
  EXPECT_FALSE(Shown("SelectionPanel"));
}

TEST_F(Levels, ButtonsWithoutARecordAreLockedAndUnplayable) {
  // The highest level, 50, lies beyond the 45 records. The screen must still open chapter 5, log
  // the mismatch and lock the five buttons that have no record.
  OpenLevels(45, 50);
  EXPECT_TRUE(engine::Log::Contains("the chapters hold 50 levels, the level table 45"));
  EXPECT_TRUE(Shown("Chapter5"));
  EXPECT_NE(Detail(45), "LOCKED");
  for (int level = 46; level <= 50; ++level) EXPECT_EQ(Detail(level), "LOCKED") << level;
  LevelDesigner::CurrentLevelNumberValue = 0;
  // Level 48 is within the highest level, so the missing record alone must stop it. Level 45, the
  // last with a record, still works.
  Press("Level48");
  EXPECT_EQ(LevelDesigner::CurrentLevelNumberValue, 0);
  ASSERT_TRUE(Press("Level45"));
  EXPECT_EQ(LevelDesigner::CurrentLevelNumberValue, 45);
}

TEST_F(Levels, ChapterNumbersOutsideOneToFiveChangeNothing) {
  OpenLevels(50, 1);
  auto* screen = LevelSelectionPanelManager::GetInstance();
  for (int n : {0, 6, -3}) {
    screen->ChapterButtonPressed(n);
    RunFrames(2);
    EXPECT_TRUE(Shown("Chapter1"));
    EXPECT_EQ(LevelSelectionPanelManager::_currentChapter, 1);
  }
  // Pressing the chapter that is already open, even twice, must not close it.
  ASSERT_TRUE(Press("ChapterButtonPressed1"));
  ASSERT_TRUE(Press("ChapterButtonPressed1"));
  EXPECT_TRUE(Shown("Chapter1"));
}

TEST_F(Levels, ChapterOfLevelFollowsTheSizes) {
  const int sizes[5] = {10, 10, 10, 10, 10};
  // The sizes add up: 1 to 10 are chapter 1, 11 starts chapter 2, and 40 closes chapter 4. Level
  // 99 is past the total of 50 and gives the last chapter.
  EXPECT_EQ(LevelSelectionPanelManager::ChapterOfLevel(10, sizes), 1);
  EXPECT_EQ(LevelSelectionPanelManager::ChapterOfLevel(11, sizes), 2);
  EXPECT_EQ(LevelSelectionPanelManager::ChapterOfLevel(40, sizes), 4);
  EXPECT_EQ(LevelSelectionPanelManager::ChapterOfLevel(99, sizes), 5);
}

class ZigZag : public testing_support::EngineFixture,
               public ::testing::WithParamInterface<std::pair<int, const char*>> {};

// Each copy as "<template><level>" and a connector's state as + / -: "T1 S+ S+ B2 ...".
TEST_P(ZigZag, TopAndBottomButtonsWithSpacerPairs) {
  const auto [size, expected] = GetParam();
  engine::Transform* parent = nullptr;
  LoadScene("chapter", [&](engine::Scene&) {
    GameObject* g = GameObject::Create("Builder");
    auto* c = g->AddComponent<CampaignModeEpisodeButtonsCreator>();
    c->ChapterNumber = 1;
    c->TotalLevelsInThisChapter = size;
    parent = GameObject::Create("Row")->transform();
    c->ButtonsParent = parent;
    auto button = [](const char* n) {
      // Each template gets one child, since the creator's markers and connectors are reached as
      // the first child of a copy.
      return engine::Prefab{
          n, [](GameObject& root) { GameObject::Create("Marker", root.transform()); }};
    };
    auto spacer = [](const char* n) {
      return engine::Prefab{
          n, [](GameObject& root) { GameObject::Create("Connector", root.transform()); }};
    };
    c->ReferenceButtonTop = button("T");
    c->ReferenceButtonBottom = button("B");
    c->ReferenceSpace1 = spacer("S1");
    c->ReferenceSpace2 = spacer("S2");
  });
  // The creator builds its row within the first frame.
  RunFrames(1);
  std::string got;
  for (int i = 0; i < parent->childCount(); ++i) {
    GameObject* g = parent->GetChild(i)->gameObject();
    if (!got.empty()) got += ' ';
    // A level button adds its number, the rest of its name after "Level". Any other child is a
    // spacer and adds the state of its connector.
    if (g->name().rfind("Level", 0) == 0) {
      got += g->name().substr(5);
    } else {
      got += g->transform()->GetChild(0)->gameObject()->activeSelf() ? "+" : "-";
    }
  }
  EXPECT_EQ(got, expected);
}

// A pair of spacers follows each odd level. The first connector is on if the next level exists,
// the second if the one after that does: with 6 levels, the pair after 5 is + - because there is a
// 6 but no 7. After a last odd level both are off.
INSTANTIATE_TEST_SUITE_P(Sizes, ZigZag,
                         ::testing::Values(std::pair{7, "1 + + 2 3 + + 4 5 + + 6 7 - -"},
                                           std::pair{6, "1 + + 2 3 + + 4 5 + - 6"},
                                           std::pair{1, "1 - -"}));

}  // namespace
