/*
 * Checks how a chosen match or level turns into a loaded map, and how the level table and its data
 * files are read. For a launch, a test sets static choices such as game mode, map part and level
 * number, loads the "GameComponents" scene and runs a few frames. The designer resolves a campaign
 * level to a record, and the scene manager loads the matching map. The choices must stand before
 * that scene is loaded. The root object outlives the load, and the map's start object can then
 * switch the root's children on or off.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/Constants.h"
#include "core/GunCatalogueData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "frontend/LevelsListManager.h"
#include "match/BringGameComponents.h"
#include "match/CampaignLevelsData.h"
#include "match/GameComponentsDoNotDestroy.h"
#include "match/GameComponentsSceneManager.h"
#include "match/GameModeManager.h"
#include "match/HealthObjectsGetter.h"
#include "match/LevelDesigner.h"
#include "match/LevelDifficultyData.h"
#include "match/MapObjectGettter.h"
#include "match/MapPartsManager.h"
#include "match/RainAndSnowModeManagerGameStarter.h"
#include "support/EngineFixture.h"

using namespace engine;
using L = LevelDetailsForCampaign;

namespace {

// These must match the names the launch code asks for character by character, odd spelling
// included, as the scenes are registered under them.
const char* kMaps[] = {"Opt_Map_v1_shadow 1",
                       "Opt_Rain_Map_v1",
                       "Nigh_Opt_Map_v1",
                       "Opt_Dirt_Map_shadow 2",
                       "Rain_Dirt_Map",
                       "Nig_Opt_Dirt_Map",
                       "Opt_Winter Map_shadow 1",
                       "Opt_Rain_Winter Map_shadow 2",
                       "N_Opt_Winter",
                       "SciFiSmall"};

// Registers each map as a scene with one object, so a test sees which map was chosen without
// needing its contents.
class MatchLaunch : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    for (const char* map : kMaps)
      SceneManager::RegisterScene(map, [this](Scene&) {
        GameObject* g = GameObject::Create("MapStart");
        // Read when the map loads, not when it is registered, so a test can still set withBring
        // after SetUp.
        if (withBring) g->AddComponent<BringGameComponents>();
      });
  }

  // The level table as the main menu keeps it: `count` records, each a child.
  void BuildTable(int count, std::vector<L::Map> maps = {}) {
    LoadScene("Menu", [&](Scene&) {
      GameObject* table = GameObject::Create("Levels");
      table->AddComponent<LevelsListManager>();
      for (int i = 0; i < count; ++i) {
        auto* r = GameObject::Create("L", table->transform())->AddComponent<L>();
        r->ThisLevelNumber = i + 1;
        // Records past the end of maps become Dirt: with 8 records and {Winter}, level 1 is Winter
        // and levels 2 to 8 are Dirt.
        r->MapForThisLevel = i < static_cast<int>(maps.size()) ? maps[i] : L::Map::Dirt;
        r->WeatherForThisLevel = L::Weather::Sunny;
        r->NumberOfEnemies = 5;
      }
    });
  }

  // The "GameComponents" scene: the root (children 0 to 2, the resolver outside them) and the
  // scene's manager.
  void LoadGameComponents() {
    // The scene is built once per case in the looping tests, and leftover entries would shift the
    // indices used later.
    children.clear();
    LoadScene("GameComponents", [this](Scene&) {
      GameObject* root = GameObject::Create("Root");
      root->AddComponent<GameComponentsDoNotDestroy>();
      for (int i = 0; i < 3; ++i) {
        GameObject* child = GameObject::Create("Child" + std::to_string(i), root->transform());
        // Only child 0 starts active, so a later active child 1 or 2 must have been switched on by
        // the map start.
        child->SetActive(i == 0);
        children.emplace_back(child);
      }
      GameObject* marker = GameObject::Create("MapObjects", root->transform());
      marker->AddComponent<MapObjectGettter>();
      GameObject* kits = GameObject::Create("Kits", root->transform());
      kits->AddComponent<HealthObjectsGetter>();
      sniperRoot = GameObject::Create("SniperRoot", root->transform());
      sniperRoot->SetActive(false);
      GameObject* designerObject = GameObject::Create("Designer", root->transform());
      designer = designerObject->AddComponent<LevelDesigner>();
      designer->SniperObject = sniperRoot.get();
      autoShoot = GameObject::Create("AutoShoot");
      designer->AutoShootButton = autoShoot.get();
      designer->JoystickBGImage = GameObject::Create("PadBG")->AddComponent<Image>();
      designer->JoypadImage = GameObject::Create("Pad")->AddComponent<Image>();
      GameObject* scene = GameObject::Create("Scene");
      manager = scene->AddComponent<GameComponentsSceneManager>();
      manager->LevelDesignerObject = designerObject;
      manager->LoadingSlider = GameObject::Create("Bar")->AddComponent<Slider>();
      manager->LoadingSlider->SetMaxValue(100.f);
      designer->SceneStarter = manager.get();
      rootObject = root;
    });
  }

  std::string Active() { return SceneManager::GetActiveScene()->name(); }

  // When true, each map's start object carries BringGameComponents, which runs the map start; when
  // false, a test sees the launch alone.
  bool withBring = false;
  // A Ref tests false once its object is destroyed, which lets the tests see what outlived a scene
  // change.
  std::vector<Ref<GameObject>> children;
  Ref<GameObject> rootObject, sniperRoot, autoShoot;
  Ref<LevelDesigner> designer;
  Ref<GameComponentsSceneManager> manager;
};

TEST_F(MatchLaunch, TeamMatchSceneTable) {
  // Snow picks the rain scene of the dirt map, part 5 has one scene whatever the weather, and 0
  // and 6 lie outside the range, so no map loads. Only parts 1 and 2 are written to the
  // preferences in this mode; -1 means the key was not set.
  struct Case {
    int part;
    bool rain, snow;
    std::string scene;
    int storedPart;
  } cases[] = {{2, true, false, "Opt_Rain_Map_v1", 2},
               {1, false, false, "Opt_Map_v1_shadow 1", 1},
               {3, false, true, "Rain_Dirt_Map", -1},
               {4, false, false, "Opt_Winter Map_shadow 1", -1},
               {5, true, false, "SciFiSmall", -1},
               {0, false, false, "", -1},
               {6, false, false, "", -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.part);
    // The case before may have stored a map part, which would spoil the -1 expected later. SetUp
    // must follow, since it registers the maps again.
    Runtime::Reset();
    SetUp();
    GameModeManager::GameMode = std::string(Constants::GameMode4vs4);
    MapPartsManager::_mapPart = c.part;
    RainAndSnowModeManagerGameStarter::IsRainMode = c.rain;
    RainAndSnowModeManagerGameStarter::IsSnowMode = c.snow;
    LoadGameComponents();
    RunFrames(6);
    EXPECT_EQ(Active(), c.scene.empty() ? "GameComponents" : c.scene);
    EXPECT_EQ(Prefs::GetInt(Constants::MapPart, -1), c.storedPart);
  }
}

TEST_F(MatchLaunch, CampaignSceneByMapWeatherAndNight) {
  // Night is chosen before weather: winter with snow and night loads N_Opt_Winter, not the snow
  // map. The SciFi map ignores both. The last column numbers the places: 2 for the second
  // industrial part, then 3, 4 and 5 for dirt, winter and SciFi.
  struct Case {
    L::Map map;
    L::Weather weather;
    bool night;
    L::IndustrialMapPart part;
    std::string scene;
    int mapPart;
  } cases[] = {
      {L::Map::Winter, L::Weather::Snow, true, L::IndustrialMapPart::one, "N_Opt_Winter", 4},
      {L::Map::Winter, L::Weather::Snow, false, L::IndustrialMapPart::one,
       "Opt_Rain_Winter Map_shadow 2", 4},
      {L::Map::Winter, L::Weather::Sunny, false, L::IndustrialMapPart::one,
       "Opt_Winter Map_shadow 1", 4},
      {L::Map::Industrial, L::Weather::Rainy, false, L::IndustrialMapPart::two, "Opt_Rain_Map_v1",
       2},
      {L::Map::Dirt, L::Weather::Sunny, true, L::IndustrialMapPart::one, "Nig_Opt_Dirt_Map", 3},
      {L::Map::SciFi, L::Weather::Snow, true, L::IndustrialMapPart::one, "SciFiSmall", 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    Runtime::Reset();
    SetUp();
    LoadScene("Start", [&](Scene&) {
      auto* r = GameObject::Create("Record")->AddComponent<L>();
      r->MapForThisLevel = c.map;
      r->WeatherForThisLevel = c.weather;
      r->IsNightMode = c.night;
      r->MapPartForIndustryMap = c.part;
      LevelDesigner::CurrentLevelDetails = r;
      GameObject::Create("Manager")->AddComponent<GameComponentsSceneManager>();
    });
    FindObjectOfType<GameComponentsSceneManager>()->StartCampaignModeGame();
    EXPECT_EQ(GameModeManager::GameMode, Constants::GameModeCampaign);
    EXPECT_EQ(RainAndSnowModeManagerGameStarter::IsSnowMode, c.weather == L::Weather::Snow);
    RunFrames(6);
    EXPECT_EQ(Active(), c.scene);
    EXPECT_EQ(MapPartsManager::_mapPart, c.mapPart);
    EXPECT_EQ(Prefs::GetInt(Constants::MapPart, -1), c.mapPart);
  }
}

TEST_F(MatchLaunch, LevelsPastTheTableGetAMadeUpRecord) {
  // The table has levels 1 to 8, so each of these numbers misses it. The map fits the remainder
  // after division by three: 9 and 0 leave 0 for Dirt, 10 leaves 1 for Industrial and 11 leaves 2
  // for Winter.
  struct Case {
    int level;
    std::string scene;
    L::Map map;
  } cases[] = {{9, "Rain_Dirt_Map", L::Map::Dirt},
               {10, "Opt_Rain_Map_v1", L::Map::Industrial},
               {11, "Opt_Rain_Winter Map_shadow 2", L::Map::Winter},
               {0, "Rain_Dirt_Map", L::Map::Dirt}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    Runtime::Reset();
    SetUp();
    BuildTable(8, {L::Map::Winter});
    GameModeManager::GameMode = std::string(Constants::GameModeCampaign);
    LevelDesigner::CurrentLevelNumberValue = c.level;
    LoadGameComponents();
    RunFrames(6);
    EXPECT_EQ(Active(), c.scene);
    ASSERT_TRUE(LevelDesigner::CurrentLevelDetails);  // it survived the map load
    const L& r = *LevelDesigner::CurrentLevelDetails;
    EXPECT_EQ(r.MapForThisLevel, c.map);
    // The number stays 0 even when level 9, 10 or 11 was asked for, so code must not take the
    // level number from such a record.
    EXPECT_EQ(r.ThisLevelNumber, 0);
    EXPECT_EQ(r.WeatherForThisLevel, L::Weather::Rainy);
    EXPECT_EQ(r.ModeForThisLevel, L::LevelMode::SniperMode);
    EXPECT_EQ(r.GunForThisLevel, L::Gun::Pistol);
    EXPECT_EQ(static_cast<int>(r.MapPartForIndustryMap), 0);
    EXPECT_EQ(r.NumberOfEnemies + r.TimeAlocated + r.OpponentsLife + r.PlayersHealth +
                  r.RecommendedGunIndex + r.NumberOfTents + r.PositionIndex,
              0);
    EXPECT_FALSE(r.IsNightMode || r.IsFirstLevelOfThisType || r.PlayTutorial || r.OpponentHasFire);
    if (c.level == 10) {
      EXPECT_EQ(Prefs::GetInt(Constants::MapPart, -1), 2);
    }
  }
}

TEST_F(MatchLaunch, AChosenLevelResolvesFromTheTableAndSniperHidesThePad) {
  BuildTable(8, {L::Map::Winter});
  GameModeManager::GameMode = std::string(Constants::GameModeCampaign);
  LevelDesigner::CurrentLevelNumberValue = 1;
  LoadGameComponents();
  // LevelAt counts from 1. The record is already resolved when the load returns, before the test
  // has run a frame.
  EXPECT_EQ(LevelDesigner::CurrentLevelDetails, LevelsListManager::GetInstance()->LevelAt(1));
  EXPECT_EQ(LevelDesigner::CurrentLevelType, "SniperMode");
  EXPECT_FALSE(designer->JoystickBGImage->enabled());
  EXPECT_FALSE(designer->JoypadImage->enabled());
  EXPECT_FALSE(autoShoot->activeSelf());
}

TEST_F(MatchLaunch, ASecondRootLosesOnlyItsComponent) {
  GameModeManager::GameMode = std::string(Constants::GameMode4vs4);
  MapPartsManager::_mapPart = 0;  // nothing loads: both roots stay in view
  LoadGameComponents();
  Ref<GameComponentsDoNotDestroy> first = GameComponentsDoNotDestroy::Instance;
  ASSERT_TRUE(first);
  GameObject* second = GameObject::Create("Root2");
  // The first root already holds Instance, so the newcomer drops its own component and leaves its
  // object alone.
  Ref<GameComponentsDoNotDestroy> copy = second->AddComponent<GameComponentsDoNotDestroy>();
  Ref<GameObject> secondRef = second;
  RunFrames(2);
  EXPECT_FALSE(copy);
  EXPECT_TRUE(secondRef);
  EXPECT_EQ(GameComponentsDoNotDestroy::Instance, first);
  EXPECT_EQ(first->gameObject()->scene(), Runtime::Get().persistentScene());
}

TEST_F(MatchLaunch, TeamMapStartShowsMatchmakingAndHidesTheMarkers) {
  withBring = true;
  GameModeManager::GameMode = std::string(Constants::GameMode4vs4);
  MapPartsManager::_mapPart = 3;
  LoadGameComponents();
  RunFrames(6);
  ASSERT_EQ(Active(), "Opt_Dirt_Map_shadow 2");
  EXPECT_FALSE(designer);  // the team start removes the resolver's object
  ASSERT_TRUE(children[2]);
  // Child 2 is the matchmaking view and child 1 the match set; a team start shows the first of
  // these, a campaign start the second.
  EXPECT_TRUE(children[2]->activeSelf());
  EXPECT_FALSE(children[1]->activeSelf());
  Transform* root = rootObject->transform();
  EXPECT_FALSE(root->Find("MapObjects")->gameObject()->activeSelf());
  EXPECT_FALSE(root->Find("Kits")->gameObject()->activeSelf());
}

TEST_F(MatchLaunch, CampaignMapStartShowsTheMissionAndTheMatchSet) {
  withBring = true;
  BuildTable(3);
  GameModeManager::GameMode = std::string(Constants::GameModeCampaign);
  LevelDesigner::CurrentLevelNumberValue = 2;  // a sniper record on the dirt map
  LoadGameComponents();
  RunFrames(6);
  ASSERT_EQ(Active(), "Opt_Dirt_Map_shadow 2");
  EXPECT_TRUE(sniperRoot->activeSelf());
  EXPECT_TRUE(children[1]->activeSelf());
  EXPECT_FALSE(children[2]->activeSelf());
}

TEST_F(MatchLaunch, LoadingBarNeverRunsAheadOfTheLoad) {
  GameModeManager::GameMode = std::string(Constants::GameMode4vs4);
  MapPartsManager::_mapPart = 3;
  LoadGameComponents();
  // Held back right after the load has begun and before the test runs a frame, so the operation
  // stops at a progress of 0.9 and the map cannot open.
  manager->LoadSceneOperation.SetAllowSceneActivation(false);
  float last = 0.f;
  for (int frame = 0; frame < 120; ++frame) {
    RunFrames(1);
    const float shown = manager->LoadingSlider->value();
    EXPECT_LE(shown, manager->LoadSceneOperation.progress() * 100.f + 1e-3f);
    // The bar climbs at most one point a frame, so reaching 90 takes at least 90 of the 120
    // frames.
    EXPECT_LE(shown - last, 1.f + 1e-3f);
    last = shown;
  }
  EXPECT_FLOAT_EQ(last, 90.f);
  manager->LoadSceneOperation.SetAllowSceneActivation(true);
  RunFrames(2);
  EXPECT_EQ(Active(), "Opt_Dirt_Map_shadow 2");
}

TEST_F(MatchLaunch, ShippedLevelsAndDifficultyLoadCleanly) {
  // Emptied first, so that a file name found in the log at the end can only come from the loads in
  // this test.
  Log::Clear();
  const int guns = static_cast<int>(GunCatalogueData::Load().guns.size());
  CampaignLevelsData levels = CampaignLevelsData::Load(guns);
  ASSERT_EQ(levels.chapterSizes.size(), 5u);
  int total = 0;
  for (int size : levels.chapterSizes) total += size;
  // Chapters split the flat level list by size, so the sizes must add up to its length.
  ASSERT_EQ(static_cast<int>(levels.levels.size()), total);
  const auto& first = levels.levels.front();
  EXPECT_EQ(first.ModeForThisLevel, static_cast<int>(L::LevelMode::SniperMode));
  EXPECT_TRUE(first.IsFirstLevelOfThisType);
  bool maps[4] = {}, rain = false, snow = false, night = false;
  int firsts[4] = {};
  for (const auto& r : levels.levels) {
    maps[r.MapForThisLevel] = true;
    rain |= r.WeatherForThisLevel == 0;
    snow |= r.WeatherForThisLevel == 2;
    night |= r.IsNightMode;
    firsts[r.ModeForThisLevel] += r.IsFirstLevelOfThisType;
    EXPECT_GE(r.TimeAlocated, 90);
    EXPECT_LE(r.TimeAlocated, 300);
    EXPECT_GE(r.NumberOfEnemies, 2);
    EXPECT_LE(r.NumberOfEnemies, 10);
  }
  EXPECT_TRUE(maps[0] && maps[1] && maps[2] && maps[3] && rain && snow && night);
  // Each of the four modes has exactly one level marked as the first of its type.
  for (int f : firsts) EXPECT_EQ(f, 1);
  EXPECT_LT(levels.levels.front().OpponentsLife, levels.levels.back().OpponentsLife);
  LevelDifficultyData difficulty = LevelDifficultyData::Load();
  EXPECT_EQ(difficulty.MinOpponentsLife, 100);
  EXPECT_EQ(difficulty.MaxOpponentsLife, 300);
  EXPECT_EQ(difficulty.MinZoominLevel, 20.f);
  EXPECT_EQ(difficulty.MaxZoomInLevel, 60.f);
  EXPECT_FALSE(Log::Contains("levels.json"));
  EXPECT_FALSE(Log::Contains("difficulty.json"));
}

}  // namespace

namespace {

class LevelTable : public testing_support::EngineFixture {};

TEST_F(LevelTable, FilledOnceAndKeptAcrossScenes) {
  LoadScene("Menu", [](Scene&) {
    GameObject* table = GameObject::Create("Levels");
    table->AddComponent<LevelsListManager>();
    CampaignLevelsData::Load(8).AddTo(table);
  });
  Ref<LevelsListManager> first = LevelsListManager::GetInstance();
  ASSERT_TRUE(first);
  ASSERT_EQ(first->LevelsList.size(), 50u);
  EXPECT_EQ(first->LevelAt(50)->ThisLevelNumber, 50);
  // Numbers outside 1 to 50 give null instead of a neighbour.
  EXPECT_EQ(first->LevelAt(51), nullptr);
  EXPECT_EQ(first->LevelAt(0), nullptr);
  // The menu again: its copy removes its own object; the first keeps its fifty levels.
  LoadScene("Menu2", [](Scene&) {
    GameObject* table = GameObject::Create("Levels");
    table->AddComponent<LevelsListManager>();
    GameObject::Create("L", table->transform())->AddComponent<LevelDetailsForCampaign>();
  });
  // The copy gets a frame to remove its object; its single level must not join the first table.
  RunFrames(1);
  EXPECT_EQ(LevelsListManager::GetInstance(), first.get());
  EXPECT_EQ(first->LevelsList.size(), 50u);
  EXPECT_EQ(FindObjectsOfType<LevelsListManager>().size(), 1u);
}

TEST_F(LevelTable, ADamagedLevelFileIsReportedAndKeepsTheLevelsBeforeTheFault) {
  const std::string root = dataDir() + "/data";
  std::filesystem::create_directories(root);
  // The second level has mode 4, while the modes run from 0 to 3. Reading stops there, so the
  // valid third level is dropped too and one level remains. The chapter sizes add up to 3, which
  // no longer fits and is reported as well.
  std::ofstream(root + "/levels.json") << R"({"chapterSizes": [2, 1, 0, 0, 0], "levels": [
    {"ThisLevelNumber": 1, "MapForThisLevel": 1, "WeatherForThisLevel": 0, "ModeForThisLevel": 0,
     "GunForThisLevel": 2, "RecommendedGunIndex": 3, "TimeAlocated": 120, "NumberOfEnemies": 3},
    {"ThisLevelNumber": 2, "MapForThisLevel": 2, "WeatherForThisLevel": 2, "ModeForThisLevel": 4,
     "GunForThisLevel": 1, "RecommendedGunIndex": 1, "TimeAlocated": 120, "NumberOfEnemies": 3},
    {"ThisLevelNumber": 3, "MapForThisLevel": 0, "WeatherForThisLevel": 1, "ModeForThisLevel": 1,
     "GunForThisLevel": 1, "RecommendedGunIndex": 1, "TimeAlocated": 120, "NumberOfEnemies": 3}]})";
  // Three kinds of bad value: a minimum above its maximum, a text where a number belongs and a
  // colour component of 2, above the top of 1. In each case the built-in value is used, and the
  // pair of lives is replaced together, giving 100 and 300.
  std::ofstream(root + "/difficulty.json") << R"({"MinOpponentsLife": 300, "MaxOpponentsLife": 100,
    "MinZoominLevel": "wide", "hud": {"RedColor": [2, 0, 0, 1]}})";
  Application::SetDataRoot(root);
  CampaignLevelsData levels = CampaignLevelsData::Load(8);
  EXPECT_EQ(levels.levels.size(), 1u);
  EXPECT_TRUE(Log::Contains("levels.json: field levels[1].ModeForThisLevel"));
  EXPECT_TRUE(Log::Contains("levels.json: field chapterSizes"));
  LevelDifficultyData difficulty = LevelDifficultyData::Load();
  EXPECT_EQ(difficulty.MinOpponentsLife, 100);
  EXPECT_EQ(difficulty.MaxOpponentsLife, 300);
  EXPECT_EQ(difficulty.MinZoominLevel, 20.f);
  EXPECT_EQ(difficulty.RedColor, LevelDifficultyData{}.RedColor);
  EXPECT_TRUE(Log::Contains("difficulty.json: field MaxOpponentsLife"));
  EXPECT_TRUE(Log::Contains("difficulty.json: field MinZoominLevel"));
  EXPECT_TRUE(Log::Contains("difficulty.json: field hud.RedColor"));
  // No file at all: the built-in values, reported.
  std::filesystem::remove(root + "/difficulty.json");
  // A missing file does not stop the caller: the built-in 60 comes back.
  EXPECT_EQ(LevelDifficultyData::Load().MaxZoomInLevel, 60.f);
}

}  // namespace
