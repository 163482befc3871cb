/*
 * Starts matches on the dirt map and checks what the start leaves behind: who spawns and when,
 * names, tags, colliders, health, and what the panel before play sells. A test first sets the
 * statics, Campaign and the two hooks, then calls Build, which loads the map and shows the match
 * set. The match then waits at a gate, opened by closing the purchase panel, by clearing
 * WaitForGameToStart or, in a campaign, from the info panel. After that RunStartUp or RunSeconds
 * lets the soldiers spawn. StartPanel reuses the same set-up for the purchases.
 */
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "combat/CampaignModeEnemyHit.h"
#include "combat/JoyStickTouchManager.h"
#include "combat/MonsterController.h"
#include "core/Constants.h"
#include "core/RemoteValueFetch.h"
#include "engine/Engine.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "frontend/MatchMakingNameFetcher.h"
#include "frontend/PurchaseBeforeGameplayManager.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/LevelDesigner.h"
#include "match/LevelDetailsForCampaign.h"
#include "match/MapPartsManager.h"
#include "match/NarrationDuringGameManager.h"
#include "match/StartGamePlayManager.h"
#include "match/Timer.h"
#include "match/UIManagerGameplay.h"
#include "platform/Services.h"
#include "platform/localization/ILocalization.h"
#include "scenes/MapLayout.h"
#include "scenes/MapScene.h"
#include "scenes/MatchSetPrefab.h"
#include "scenes/PersistentDataPrefab.h"
#include "services/ShowAdOnButtonClickMainMenu.h"
#include "support/EngineFixture.h"

namespace {

using L = LevelDetailsForCampaign;

// The dirt map with the match set shown on it, as the map's start shows it.
class MatchStart : public testing_support::EngineFixture {
 protected:
  // The fixed seed makes random choices repeat from run to run. The mode set here is the team
  // match; Campaign replaces it, so it has to be called after SetUp.
  void SetUp() override {
    EngineFixture::SetUp();
    engine::Random::InitState(3);
    GameModeManager::GameMode = std::string(Constants::GameMode4vs4);
    MapPartsManager::CurrentMap = std::string(Constants::DirtMap);
    MapPartsManager::_mapPart = 3;
  }

  // A campaign level record of `type` on the dirt map.
  void Campaign(std::string_view type, int enemies = 4, bool firstOfType = false) {
    // Only notes the values; Build turns them into a level record, so this must come first. SetUp
    // does not reset `campaign_`, so a test that loops over cases calls this again for each one.
    GameModeManager::GameMode = std::string(Constants::GameModeCampaign);
    LevelDesigner::CurrentLevelType = std::string(type);
    LevelDesigner::CurrentLevelNumberValue = 4;
    enemies_ = enemies;
    firstOfType_ = firstOfType;
    campaign_ = true;
  }

  // The order matters: the level record is made and published before the match set exists, and the
  // match set is shown only once record and ledger are final, because its components read them as
  // they start. The raw pointers fetched at the end belong to the match of the latest Build.
  void Build() {
    LoadScene("map", [this](engine::Scene& s) {
      engine::Instantiate(PersistentDataPrefab::Make());
      PersistentDataPrefab::PlaceLoaders();
      MapScene::Build(s, Constants::DirtMap, MapScene::Look::Sunny);
      if (campaign_) {
        auto* record = engine::GameObject::Create("Level")->AddComponent<L>();
        record->ThisLevelNumber = 4;
        record->NumberOfEnemies = enemies_;
        record->IsFirstLevelOfThisType = firstOfType_;
        record->TimeAlocated = 120;
        // Runs after the default values, so the hook can override any of them.
        if (recordSetUp) recordSetUp(*record);
        LevelDesigner::CurrentLevelDetails = record;
      }
      matchSet = engine::Instantiate(scenes::MatchSetPrefab());
    });
    // The ledger as the menu leaves it, then the test's own values.
    RemoteValueFetch::FetchDataFromRemote();
    // Runs after the fetch, which would otherwise overwrite the test's balances.
    if (ledger) ledger();
    matchSet->SetActive(true);
    RunFrames(1);
    game = GameManager::GetInstance();
    modes = GameModeManager::GetInstance();
    start = matchSet->GetComponentInChildren<StartGamePlayManager>();
    clock = Timer::GetInstance();
  }

  // Optional, as is `ledger`: both are called from within Build and have no effect if set later.
  std::function<void(L&)> recordSetUp;

  // Runs until play starts, then records when each soldier (and the user) joined its team and
  // when the last-soldiers pointer showed, in seconds from the start of play.
  void RunStartUp() {
    // On a timeout the ASSERT leaves only this helper, so `joined` stays empty and the checks in
    // the test fail in turn.
    ASSERT_TRUE(RunUntil([&] { return game->GamePlayStarted; }, 5.f));
    const double t0 = engine::Time::timeExact;
    auto* hud = UIManagerGameplay::GetInstance();
    // The condition doubles as a recorder: on each pass it notes members not seen before, so a
    // name keeps the time of its first sighting. It ends when the pointer shows; if that takes
    // over 3 seconds, `pointerAt` stays at -1.
    RunUntil(
        [&] {
          const float now = static_cast<float>(engine::Time::timeExact - t0);
          for (auto* team : {&modes->PlayersTeam, &modes->OpponentsTeam})
            for (auto& g : *team)
              if (g && !joined.contains(g->name())) joined[g->name()] = now;
          if (hud->LastRemainingSoldiersDirectionObject->activeSelf() && pointerAt < 0.f)
            pointerAt = now;
          return pointerAt >= 0.f;
        },
        3.f);
  }

  std::vector<std::string> Names(const std::vector<engine::Ref<engine::GameObject>>& team) {
    std::vector<std::string> out;
    // A soldier that no longer exists is kept as "?", so the others hold their places in the
    // comparison.
    for (auto& g : team) out.push_back(g ? g->name() : "?");
    return out;
  }

  std::function<void()> ledger;
  engine::GameObject* matchSet = nullptr;
  GameManager* game = nullptr;
  GameModeManager* modes = nullptr;
  StartGamePlayManager* start = nullptr;
  Timer* clock = nullptr;
  std::map<std::string, float> joined;
  // Negative means the pointer has not been seen yet.
  float pointerAt = -1.f;
  int enemies_ = 4;
  bool firstOfType_ = false;
  bool campaign_ = false;
};

TEST_F(MatchStart, AnOpenPanelHoldsTheMatchThenTheTeamSpawnsATenthOfASecondApart) {
  Build();
  EXPECT_TRUE(ShowAdOnButtonClickMainMenu::ShowAdBeforeGameStart);
  // Far longer than the whole spawn sequence, so an empty team means the gate holds and not that
  // the bots are late.
  RunSeconds(10.f);
  // The gate is open: the user hidden, no bot, the clock still.
  EXPECT_FALSE(game->Player->activeSelf());
  EXPECT_TRUE(modes->PlayersTeam.empty());
  EXPECT_TRUE(modes->OpponentsTeam.empty());
  EXPECT_EQ(clock->TimerText->text, "02:30");
  EXPECT_FALSE(game->GamePlayStarted);
  // The games counter stays at 0 while the panel is open and goes to 1 only when play starts.
  EXPECT_EQ(engine::Prefs::GetInt("totalgamesforfeatures", 0), 0);

  ASSERT_TRUE(engine::UiDriver::Press("PurchaseCloseButton"));
  EXPECT_FALSE(StartGamePlayManager::WaitForGameToStart);
  RunStartUp();
  EXPECT_EQ(engine::Prefs::GetInt("totalgamesforfeatures", 0), 1);
  EXPECT_TRUE(game->Player->activeSelf());
  // One bot every 0.1 seconds in slot order. The user joins at 0.3, after three team mates and in
  // the same step as the first opponent. The pointer follows one step after the last bot, at 0.7.
  const std::map<std::string, float> expected = {
      {"Soldier 0", 0.f},  {"Soldier 1", 0.1f}, {"Soldier 2", 0.2f}, {"Player", 0.3f},
      {"Soldier 3", 0.3f}, {"Soldier 4", 0.4f}, {"Soldier 5", 0.5f}, {"Soldier 6", 0.6f}};
  for (const auto& [name, at] : expected) {
    // Checked first because `joined[name]` would insert a missing name with time 0, which would
    // pass for Soldier 0.
    ASSERT_TRUE(joined.contains(name)) << name;
    EXPECT_NEAR(joined[name], at, 0.021f) << name;
  }
  EXPECT_NEAR(pointerAt, 0.7f, 0.021f);
  EXPECT_EQ(Names(modes->PlayersTeam),
            (std::vector<std::string>{"Soldier 0", "Soldier 1", "Soldier 2", "Player"}));
  EXPECT_EQ(Names(modes->OpponentsTeam),
            (std::vector<std::string>{"Soldier 3", "Soldier 4", "Soldier 5", "Soldier 6"}));

  // The user joined after the three bots and is therefore last in the team.
  auto* user = modes->PlayersTeam.back()->GetComponent<MonsterController>();
  EXPECT_EQ(user->PlayersName, "You");
  EXPECT_EQ(user->Team, Constants::PlayersTeam);
  auto* mate = modes->PlayersTeam[0]->GetComponent<MonsterController>();
  EXPECT_EQ(mate->Team, Constants::PlayersTeam);
  EXPECT_EQ(mate->gameObject()->tag(), Constants::PlayersTag);
  EXPECT_EQ(mate->HeadCollider->gameObject()->tag(), Constants::PlayersHead);
  // The snap collider on the head is on for opponents only.
  EXPECT_FALSE(mate->HeadSnapCollider->enabled());
  // No matchmaking screen ran here: the names fall back to "Player " + (index + 1).
  EXPECT_EQ(mate->PlayersName, "Player 1");
  // Index 3 of the opponents is Soldier 6, hence the fallback name "Player 7".
  auto* foe = modes->OpponentsTeam[3]->GetComponent<MonsterController>();
  EXPECT_EQ(foe->Team, Constants::OpponentsTeam);
  EXPECT_EQ(foe->BodyCollider->gameObject()->tag(), Constants::OpponentsTag);
  EXPECT_EQ(foe->HeadCollider->gameObject()->tag(), Constants::OpponentsHead);
  EXPECT_TRUE(foe->HeadSnapCollider->enabled());
  EXPECT_EQ(foe->PlayersName, "Player 7");
  // Seven bots and the user.
  EXPECT_EQ(game->AllPlayersList.size(), 8u);
  MapLayout layout;
  ASSERT_TRUE(MapLayout::Load(Constants::DirtMap, layout));
  const int agent = engine::NavMesh::GetAgentTypeID(layout.agent.name);
  // A look-up that fails gives -1, which could also match on both sides of the next check; this
  // rules it out.
  EXPECT_GE(agent, 0);
  EXPECT_EQ(start->_agentId, agent);
  EXPECT_EQ(foe->ThisAgent->agentTypeID(), agent);
}

TEST_F(MatchStart, MatchmakingNamesGoToTheirSoldiers) {
  // The lists are filled before Build. Slots 0 to 2 take A to C and slots 3 to 6 take E to H. The
  // fourth place in the user's team is the user's own, shown as "You", so D goes unused.
  MatchMakingNameFetcher::FriendsNames = {"A", "B", "C", "D"};
  MatchMakingNameFetcher::OpponentsNames = {"E", "F", "G", "H"};
  Build();
  StartGamePlayManager::WaitForGameToStart = false;
  RunStartUp();
  std::vector<std::string> names;
  for (auto* team : {&modes->PlayersTeam, &modes->OpponentsTeam})
    for (auto& g : *team) names.push_back(g->GetComponent<MonsterController>()->PlayersName);
  EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C", "You", "E", "F", "G", "H"}));
}

TEST_F(MatchStart, SniperAndFirstOfTypeLevelsPassTheStoryGateWithoutThePurchasePanel) {
  struct Case {
    std::string_view type;
    bool firstOfType;
    // True when the purchase panel still stands between the info panel and the start of play.
    bool purchasePanel;
  } cases[] = {{LevelDesigner::SniperMode, false, false},
               {LevelDesigner::SafeGuardMode, true, false},
               {LevelDesigner::SafeGuardMode, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + (c.firstOfType ? " first" : ""));
    Campaign(c.type, 4, c.firstOfType);
    Build();
    RunSeconds(1.f);
    EXPECT_FALSE(game->Player->activeSelf());
    // Closes the story gate. Sniper and first-of-type levels then start within the two seconds,
    // while an ordinary safeguard level stops at the purchase panel.
    start->StartGamePlayPressedFromInfoPanel();
    RunSeconds(2.f);
    EXPECT_EQ(game->GamePlayStarted, !c.purchasePanel);
    EXPECT_EQ(start->PurchaseBeforeGameplayPanel->activeSelf(), c.purchasePanel);
    // Each case gets a fresh engine by hand. The SetUp after the last case is matched by the
    // fixture's own TearDown at the end of the test.
    TearDown();
    SetUp();
  }
}

TEST_F(MatchStart, ACampaignMatchTakesItsDifficultyFromTheLevelRecord) {
  // The level screens find no difficulty manager in the menu; the match's own must still give
  // the user and the bots this level's values (400 to 1000 health, doubled on a safeguard
  // level; opponents 100 to 300).
  recordSetUp = [](L& r) {
    // Runs inside Build, before the match set is created, so the match's own difficulty manager
    // finds these values.
    r.ModeForThisLevel = L::LevelMode::SafeGuard;
    r.PlayersHealth = 50;
    r.OpponentsLife = 25;
  };
  Campaign(LevelDesigner::SafeGuardMode, 4, true);
  Build();
  // The record's values are percentages of the range: 400 + 50% of 600 is 700, doubled for the
  // safeguard level to 1400. For opponents, 100 + 25% of 200 is 150.
  EXPECT_EQ(game->Player->GetComponent<MonsterController>()->MainHealth, 1400);
  EXPECT_FLOAT_EQ(MonsterController::EnemiesHealth, 150.f);
}

TEST_F(MatchStart, ACampaignHitReachesTheSoldierThroughTheMatchSetsRouter) {
  // A campaign shot is handed to the router, not to the soldier: the match set must carry it.
  Campaign(LevelDesigner::SafeGuardMode, 4, true);
  Build();
  start->StartGamePlayPressedFromInfoPanel();
  RunSeconds(3.f);
  ASSERT_FALSE(modes->OpponentsTeam.empty());
  auto* soldier = modes->OpponentsTeam[0]->GetComponent<MonsterController>();
  auto* router = CampaignModeEnemyHit::GetInstance();
  ASSERT_NE(router, nullptr);
  // The amount of damage is left open; the test needs only some health to be gone after the hit.
  const int before = soldier->MainHealth;
  router->EnemyHit(soldier->gameObject());
  EXPECT_LT(soldier->MainHealth, before);
}

TEST_F(MatchStart, CampaignOpponentsByLevelType) {
  // A rescue level of 5 enemies spawns "Soldier 3" to "Soldier 7"; a safeguard level four,
  // named from the campaign pool; a sniper level none.
  struct Case {
    std::string_view type;
    int enemies;
    std::vector<std::string> objects;
  } cases[] = {
      {LevelDesigner::RescueHostessMode,
       5,
       {"Soldier 3", "Soldier 4", "Soldier 5", "Soldier 6", "Soldier 7"}},
      {LevelDesigner::SafeGuardMode, 9, {"Soldier 3", "Soldier 4", "Soldier 5", "Soldier 6"}},
      {LevelDesigner::SniperMode, 5, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type));
    Campaign(c.type, c.enemies, true);
    Build();
    start->StartGamePlayPressedFromInfoPanel();
    RunSeconds(3.f);
    EXPECT_EQ(Names(modes->OpponentsTeam), c.objects);
    // In a campaign the user has no team mates.
    EXPECT_TRUE(modes->PlayersTeam.size() == 1 && modes->PlayersTeam[0] == game->Player);
    for (auto& g : modes->OpponentsTeam) {
      const std::string& name = g->GetComponent<MonsterController>()->PlayersName;
      EXPECT_NE(std::find(Constants::OpponetsName.begin(), Constants::OpponetsName.end(), name),
                Constants::OpponetsName.end())
          << name;
    }
    TearDown();
    SetUp();
  }
}

TEST_F(MatchStart, BurmeseCampaignOpponentsComeFromTheSecondHalfAndAnEmptyPoolNamesBySlot) {
  // Set before Build, because the pool of names is already filled when Build returns, with one
  // name for each of the ten enemies.
  platform::Services::Get<platform::ILocalization>().SetCurrentLanguage("my");
  Campaign(LevelDesigner::RescueHostessMode, 10, true);
  Build();
  const auto& burmese = Constants::BurmeseNames;
  const std::vector<std::string> secondHalf(burmese.begin() + burmese.size() / 2, burmese.end());
  EXPECT_EQ(start->OpponentsName.size(), 10u);
  start->StartGamePlayPressedFromInfoPanel();
  RunSeconds(3.f);
  ASSERT_EQ(modes->OpponentsTeam.size(), 10u);
  std::vector<std::string> names;
  for (auto& g : modes->OpponentsTeam) {
    names.push_back(g->GetComponent<MonsterController>()->PlayersName);
    EXPECT_NE(std::find(secondHalf.begin(), secondHalf.end(), names.back()), secondHalf.end());
  }
  std::sort(names.begin(), names.end());
  // Sorting puts equal names side by side, and std::unique returns the end only if there were
  // none, so no name was given twice.
  EXPECT_EQ(std::unique(names.begin(), names.end()), names.end());
  // The pool is spent: the next opponent is named by its slot.
  start->InstantiateOpponent(13);
  EXPECT_EQ(modes->OpponentsTeam.back()->GetComponent<MonsterController>()->PlayersName,
            "Soldier 13");
}

TEST_F(MatchStart, AMapWithoutItsAgentTypeGivesEveryBotMinusOne) {
  Build();
  // Changed while the gate still holds the match, since the agent type is looked up when the bots
  // are about to spawn. The missing type does not stop the spawning: all four opponents still
  // appear.
  start->_dirtMapAgent = "No Such Agent";
  EXPECT_EQ(start->GetAgenTypeIDByName("No Such Agent"), -1);
  StartGamePlayManager::WaitForGameToStart = false;
  RunStartUp();
  EXPECT_EQ(start->_agentId, -1);
  EXPECT_EQ(modes->OpponentsTeam.size(), 4u);
}

TEST_F(MatchStart, ABlockingNarrationLocksTheUsersMovementAndViewUntilClosed) {
  Build();
  StartGamePlayManager::WaitForGameToStart = false;
  RunStartUp();
  auto* touch = JoyStickTouchManager::GetInstance();
  auto* narration = NarrationDuringGameManager::GetInstance();
  ASSERT_TRUE(touch && narration);
  // Shows that the view was free before the narration, so the locks below are its doing.
  ASSERT_TRUE(touch->_isScreenDragable);
  narration->ShowNarrationWithPause("Wait for the hostages.");
  EXPECT_FALSE(touch->_isPlayerMovable);
  EXPECT_FALSE(touch->_isScreenDragable);
  narration->CloseButtonPressed();
  EXPECT_TRUE(touch->_isPlayerMovable);
  EXPECT_TRUE(touch->_isScreenDragable);
}

// Adds look-ups for the purchase panel and its buttons to the match set-up. Its tests fill
// `ledger` before Build, so the panel opens on known balances.
class StartPanel : public MatchStart {
 protected:
  // `true` includes inactive objects, so the panel is still found after it has been closed.
  PurchaseBeforeGameplayManager* Panel() {
    return matchSet->GetComponentInChildren<PurchaseBeforeGameplayManager>(true);
  }
  // Finds hidden buttons too, which the tests rely on when they check that a button is gone. An
  // unknown name gives null, and callers use the result without a check.
  engine::Button* Button(const char* name) {
    for (auto* b : matchSet->GetComponentsInChildren<engine::Button>(true))
      if (b->gameObject()->name() == name) return b;
    return nullptr;
  }
};

TEST_F(StartPanel, PricesCountsAndWhatCannotBeBought) {
  ledger = [] {
    // Two above the limit of 5: the count is shown as it is, "7/5", and the buy button gives way
    // to the full text.
    RemoteValueFetch::GrenadesNumber = 7;
    RemoteValueFetch::TotalCash = 1000;
    RemoteValueFetch::TotalGold = 35;  // covers the helmet (30), not the armour (40)
    RemoteValueFetch::HelmetNumber = 0;
    RemoteValueFetch::JackerNumber = 0;
  };
  Build();
  RunFrames(1);
  auto* panel = Panel();
  EXPECT_EQ(panel->GrenadePriceText->text, "100");
  EXPECT_EQ(panel->KelvarPriceText->text, "40");
  EXPECT_EQ(panel->HelmetPriceText->text, "30");
  EXPECT_EQ(panel->NumberOfGrenadesText->text, "7/5");
  EXPECT_FALSE(Button("GrenadeBuyButton")->gameObject()->activeSelf());
  EXPECT_TRUE(panel->GrenadeFullText->gameObject()->activeSelf());
  // Too little gold only disables a button, while a full stock hides it.
  EXPECT_FALSE(Button("KelvarBuyButton")->interactable);
  EXPECT_TRUE(Button("HelmetBuyButton")->interactable);
}

TEST_F(StartPanel, AHelmetAddsHalfTheMainHealthAndIsSavedAtOnce) {
  ledger = [] {
    RemoteValueFetch::TotalGold = 100;
    RemoteValueFetch::TotalCash = 250;
    RemoteValueFetch::GrenadesNumber = 0;
    RemoteValueFetch::HelmetNumber = 0;
  };
  Build();
  RunFrames(1);
  auto* user = UIManagerGameplay::GetInstance()->Player.get();
  // An odd number shows the rounding: half of 101 in whole numbers is 50.
  user->MainHealth = 101;
  const int armour = user->KelvarHealth;
  ASSERT_TRUE(engine::UiDriver::Press("HelmetBuyButton"));
  EXPECT_TRUE(GameModeManager::IsUsingHelmet);
  EXPECT_EQ(user->KelvarHealth, armour + 50);
  // The helmet costs 30 gold, leaving 70 of 100; the grenade below costs 100 cash, leaving 150 of
  // 250.
  EXPECT_EQ(RemoteValueFetch::TotalGold, 70);
  EXPECT_FALSE(Button("HelmetBuyButton")->gameObject()->activeSelf());
  EXPECT_EQ(Panel()->NumberOfHelmetText->text, "1/1");
  ASSERT_TRUE(engine::UiDriver::Press("GrenadeBuyButton"));
  EXPECT_EQ(RemoteValueFetch::GrenadesNumber, 1);
  EXPECT_EQ(RemoteValueFetch::TotalCash, 150);
  ASSERT_TRUE(engine::UiDriver::Press("PurchaseCloseButton"));
  // Closing hides the panel and brings up the black fader in the same press.
  EXPECT_FALSE(Panel()->gameObject()->activeSelf());
  EXPECT_TRUE(Panel()->BlackScreenFader->activeSelf());
  // Saved as bought: a new process reads the new balances from disk.
  SimulateRestart();
  // The loaders are placed again before the fetch, as in Build, so that the balances come from
  // storage.
  LoadScene("menu", [](engine::Scene&) {
    engine::Instantiate(PersistentDataPrefab::Make());
    PersistentDataPrefab::PlaceLoaders();
  });
  RemoteValueFetch::FetchDataFromRemote();
  EXPECT_EQ(RemoteValueFetch::TotalGold, 70);
  EXPECT_EQ(RemoteValueFetch::TotalCash, 150);
  EXPECT_EQ(RemoteValueFetch::GrenadesNumber, 1);
}

TEST_F(StartPanel, WithoutTheUsersSoldierArmourChangesNothing) {
  ledger = [] {
    RemoteValueFetch::TotalGold = 100;
    RemoteValueFetch::HelmetNumber = 0;
    RemoteValueFetch::JackerNumber = 0;
  };
  Build();
  RunFrames(1);
  // Removed only after Build, so the panel itself opened normally. The gold would cover both
  // items, 30 + 40 out of 100, so it is the missing soldier that stops the purchases, and nothing
  // is charged.
  UIManagerGameplay::GetInstance()->Player = nullptr;
  Panel()->BuyHelmetPressed();
  Panel()->BuyKelvarPressed();
  EXPECT_FALSE(GameModeManager::IsUsingHelmet);
  EXPECT_FALSE(GameModeManager::IsUsingKelvar);
  EXPECT_EQ(RemoteValueFetch::TotalGold, 100);
}

}  // namespace
