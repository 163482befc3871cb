/*
 * Checks the presentation values and the prefabs built from them: the combat HUD, the impact
 * effects and the weather. The first test loads the shipped file and then a bad one; the others
 * start a match, instantiate a prefab made from loaded PresentationData and run a frame before
 * reaching its managers through GetInstance. They then cause a death, place soldiers or switch the
 * weather on, and read the resulting objects.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include "combat/BloodSplatMaker.h"
#include "combat/DecalsManager.h"
#include "combat/HitFXManager.h"
#include "combat/ShowBulletDirection.h"
#include "combat/WhoKillsWhomDisplay.h"
#include "combat/WhoKillsWhomManager.h"
#include "core/Constants.h"
#include "engine/physics/BoxCollider.h"
#include "engine/presentation/AudioClip.h"
#include "engine/storage/Application.h"
#include "engine/ui/Text.h"
#include "match/RainAndSnowModeManagerGameStarter.h"
#include "scenes/CombatHudPrefab.h"
#include "scenes/ImpactEffectsPrefab.h"
#include "scenes/PresentationData.h"
#include "scenes/WeatherPrefab.h"
#include "support/SoldierArena.h"

using namespace engine;

namespace {
class PresentationPrefabs : public testing_support::SoldierArena {};
}  // namespace

TEST_F(PresentationPrefabs, TheShippedValuesLoadAndBadOnesFallBack) {
  PresentationData d = PresentationData::Load();
  EXPECT_EQ(d.KillFeedPanels, 4);
  EXPECT_FLOAT_EQ(d.MaxCollisionScaleDistance, 100.f);
  EXPECT_EQ(d.Tiles, glm::vec2(4.f, 2.f));
  EXPECT_FLOAT_EQ(d.SplatTime, 6.f);
  ASSERT_TRUE(d.ThunderClip);
  EXPECT_EQ(d.ThunderClip->name, "thunder");

  std::filesystem::path root = std::filesystem::path(dataDir()) / "authored";
  std::filesystem::create_directories(root);
  // Mostly unusable values: zero for a distance, a time or a count, two numbers where a size needs
  // three, and an empty clip name.
  std::ofstream(root / PresentationData::kFileName)
      << R"({"snap": {"MaxCollisionScaleDistance": 0, "MinSnapHeadColliderScale": [1, 1]},
            "killFeedPanels": 2, "muzzleLight": {"minWaitTime": 0, "maxWaitTime": 0.5},
            "blood": {"Tiles": [0, 2], "Time": 0, "droplets": 0},
            "weather": {"thunderClip": ["", 3]}})";
  Application::SetDataRoot(root.string());
  PresentationData bad = PresentationData::Load();
  // A default-constructed object supplies the expected fallbacks, so they need not be repeated as
  // numbers here.
  PresentationData builtIn;
  EXPECT_EQ(bad.KillFeedPanels, builtIn.KillFeedPanels);
  EXPECT_FLOAT_EQ(bad.MaxCollisionScaleDistance, builtIn.MaxCollisionScaleDistance);
  EXPECT_EQ(bad.MinSnapHeadColliderScale, builtIn.MinSnapHeadColliderScale);
  EXPECT_FLOAT_EQ(bad.MuzzleLightMinWait, builtIn.MuzzleLightMinWait);
  // The one good value beside a bad one in the same JSON object. It must survive, which shows that
  // fallback works field by field and not by group.
  EXPECT_FLOAT_EQ(bad.MuzzleLightMaxWait, 0.5f);
  EXPECT_EQ(bad.Tiles, builtIn.Tiles);
  EXPECT_FLOAT_EQ(bad.SplatTime, builtIn.SplatTime);
  EXPECT_EQ(bad.Droplets, builtIn.Droplets);
  ASSERT_TRUE(bad.ThunderClip);
  EXPECT_EQ(bad.ThunderClip->name, "thunder");
}

TEST_F(PresentationPrefabs, TheCombatHudShowsEachDeathInItsFeed) {
  BuildMatch();
  PresentationData data = PresentationData::Load();
  GameObject* hud = Instantiate(CombatHudPrefab::Make(data));
  RunFrames(1);
  auto* feed = WhoKillsWhomDisplay::GetInstance();
  ASSERT_TRUE(feed);
  EXPECT_EQ(feed->Panels.size(), 4u);
  EXPECT_EQ(ShowBulletDirection::GetInstance()->DirImages.size(), 5u);
  EXPECT_TRUE(hud->transform()->Find("Pointers"));
  // Added after the HUD is up, so the feed is already there when this bot dies.
  MonsterController* foe = AddBot("Bravo", std::string(Constants::OpponentsTeam));
  RunFrames(1);
  // One point of health against a hit of 5, so a single call kills. The user's object is passed as
  // the shooter, which is what the feed has to name.
  foe->MainHealth = 1;
  foe->PlayerShut(5, user->gameObject());
  // The newest death goes to the last panel. The user appears as "You" and the bot by its own
  // name.
  WhoKillsWhomManager* line = feed->Panels.back().get();
  EXPECT_TRUE(line->gameObject()->activeSelf());
  EXPECT_EQ(line->Killer->text, "You");
  EXPECT_EQ(line->DeadSoldier->text, "Bravo");
}

TEST_F(PresentationPrefabs, ImpactPoolsAreMadeOnceAndOnlyOpponentsSnap) {
  BuildMatch();
  PresentationData data = PresentationData::Load();
  Instantiate(ImpactEffectsPrefab::Make(data));
  RunFrames(1);
  auto* fx = Ostrel::HitFXManager::GetInstance();
  ASSERT_TRUE(fx);
  EXPECT_TRUE(fx->objConcreteHitFX && fx->objBloodHitFX && fx->objWoodHitFX);
  // Pool sizes are compared with the loaded data, so retuning the file does not break the test.
  EXPECT_EQ(fx->metalDecal_pool.size(), static_cast<std::size_t>(data.KitDecalsPerType));
  EXPECT_EQ(DecalsManager::GetInstance()->DecalsList.size(), 10u);
  auto* blood = BloodSplatMaker::GetInstance();
  EXPECT_EQ(blood->_bloodSplatContainer.size(), static_cast<std::size_t>(data.BloodSplatPoolSize));
  EXPECT_EQ(blood->RBForBloodSplat.size(), static_cast<std::size_t>(data.Droplets));

  MonsterController* foe = nullptr;
  MonsterController* mate = nullptr;
  {
    // Both soldiers and their snap colliders are made inside one scope, and frames run only after
    // it has closed.
    Runtime::BuildScope hold;
    // The foe stands at z = 100, equal to the shipped MaxCollisionScaleDistance, so its head
    // collider is expected at the maximum size. The mate stands nearer, at z = 10, and differs in
    // team, which is what must keep its colliders off.
    foe = AddBot("Foe", std::string(Constants::OpponentsTeam), {0.f, 0.f, 100.f});
    mate = AddBot("Mate", std::string(Constants::PlayersTeam), {0.f, 0.f, 10.f});
    for (MonsterController* mc : {foe, mate})
      ImpactEffectsPrefab::AddToSoldier(*mc->gameObject(), *mc, data, {0.f, 1.7f, 0.f},
                                        {0.f, 1.f, 0.f});
  }
  RunSeconds(0.4f);
  EXPECT_TRUE(foe->BodySnapCollider->enabled());
  // Compared by distance with a small tolerance, as the size is a computed vector.
  EXPECT_LT(glm::distance(foe->HeadSnapCollider->size(), data.MaxSnapHeadColliderScale), 1e-5f);
  EXPECT_EQ(foe->BodySnapCollider->gameObject()->layer(), Constants::SnapLayer);
  EXPECT_FALSE(mate->BodySnapCollider->enabled());
  EXPECT_FALSE(mate->HeadSnapCollider->enabled());
}

TEST_F(PresentationPrefabs, TheWeatherRootsWaitForTheMatchStart) {
  BuildMatch();
  Instantiate(WeatherPrefab::Make(PresentationData::Load()));
  RunFrames(1);
  auto* weather = RainAndSnowModeManagerGameStarter::GetInstance();
  ASSERT_TRUE(weather);
  // Making the prefab and running a frame must not start any weather: both roots wait for
  // SetRainOrSnowMode.
  EXPECT_FALSE(weather->RainModeObjects->activeSelf());
  EXPECT_FALSE(weather->SnowModeObjects->activeSelf());
  // The static flag has to be set first, since the call below picks the root to activate from it.
  // Rain turns on its own root and leaves the snow root off.
  RainAndSnowModeManagerGameStarter::IsRainMode = true;
  weather->SetRainOrSnowMode();
  EXPECT_TRUE(weather->RainModeObjects->activeSelf());
  EXPECT_FALSE(weather->SnowModeObjects->activeSelf());
  EXPECT_EQ(weather->AllAudioSources.size(), 2u);
}
