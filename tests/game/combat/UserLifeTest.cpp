/*
 * Follows the user's life from its full start through damage and health kits to death and what
 * comes after it. Build puts together the match, the HUD and the death and respawn pieces; the
 * tests then set health directly or call the managers, and read the outcome from HUD texts and
 * match flags. After PlayerDead a team match counts down and revives the user at a route point,
 * while a campaign match reports a finished life. Timed checks sit just before and just after the
 * delays.
 */
#include <string>

#include "combat/ControlButtonsStateRecorder.h"
#include "combat/FPSController.h"
#include "combat/PlayerDeadManager.h"
#include "combat/PlayersHealthManager.h"
#include "combat/RespawnTimeShower.h"
#include "combat/SourceAndDestinationCoordinates.h"
#include "combat/SourcesAndDestinationManager.h"
#include "core/Constants.h"
#include "core/RemoteValueFetch.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/GameFinishedManager.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/NarrationDuringGameManager.h"
#include "match/UIManagerGameplay.h"
#include "support/SoldierArena.h"

using namespace engine;

namespace {

class UserLife : public testing_support::SoldierArena {
 protected:
  // The match with the health HUD, the death sequence, the countdown and one route point whose
  // ends are at x = 10 (the point) and x = 20 (its child).
  void Build(bool helmet, bool vest) {
    // The match start puts on what the ledger holds.
    RemoteValueFetch::HelmetNumber = helmet ? 1 : 0;
    RemoteValueFetch::JackerNumber = vest ? 1 : 0;
    BuildMatch();
    {
      Runtime::BuildScope hold;
      BuildHud();
    }
    // The soldier woke before its HUD existed: enabling it again starts the life as a scene
    // holding both would.
    user->SetEnabled(false);
    user->SetEnabled(true);
  }

  void BuildHud() {
    GameObject* hud = GameObject::Create("Hud");
    health = hud->AddComponent<PlayersHealthManager>();
    health->UsersMainHealth =
        GameObject::Create("MainText", hud->transform())->AddComponent<Text>();
    health->MainHealthFillImage =
        GameObject::Create("MainFill", hud->transform())->AddComponent<Image>();
    health->NumberOfHealthKitText =
        GameObject::Create("Kits", hud->transform())->AddComponent<Text>();
    hud->AddComponent<NarrationDuringGameManager>()->SmallNotificationText =
        GameObject::Create("Notice", hud->transform())->AddComponent<Text>();
    hud->AddComponent<GameFinishedManager>();
    controller = user->gameObject()->AddComponent<Ostrel::FPSController>();
    dead = GameObject::Create("Death")->AddComponent<PlayerDeadManager>();
    // The button is listed both with the death sequence and with the state recorder, and its
    // active state shows the tests whether the controls were hidden.
    kitButton = GameObject::Create("KitButton");
    dead->ObjectsList.emplace_back(kitButton.get());
    GameObject::Create("Controls")
        ->AddComponent<ControlButtonsStateRecorder>()
        ->ButtonsList.emplace_back(kitButton.get());
    // The text is a child of this panel, so tests look at the text's parent to learn whether the
    // countdown is showing.
    GameObject* panel = GameObject::Create("CountdownPanel");
    panel->SetActive(false);
    countdown = GameObject::Create("CountdownText", panel->transform())->AddComponent<Text>();
    GameObject::Create("Countdown")->AddComponent<RespawnTimeShower>()->RespawnText =
        countdown.get();
    auto* routes = GameObject::Create("Routes")->AddComponent<SourcesAndDestinationManager>();
    GameObject* point = GameObject::Create("Point");
    point->transform()->SetPosition({10.f, 0.f, 0.f});
    GameObject::Create("End", point->transform())->transform()->SetPosition({20.f, 0.f, 0.f});
    routes->SADMap1.emplace_back(point->AddComponent<SourceAndDestinationCoordinates>());
  }

  Ref<PlayersHealthManager> health;
  Ref<Ostrel::FPSController> controller;
  Ref<PlayerDeadManager> dead;
  Ref<GameObject> kitButton;
  Ref<Text> countdown;
};

TEST_F(UserLife, EachLifeStartsFullWithTheArmourWorn) {
  // Helmet and vest bring 400 armour each. The kit's worth matches half of main health plus
  // armour: (800 + 400) / 2 = 600 with one piece, (800 + 0) / 2 = 400 with none.
  struct Case {
    bool helmet, vest;
    int armour, kit;
  } cases[] = {{true, true, 800, 800},
               {true, false, 400, 600},
               {false, true, 400, 600},
               {false, false, 0, 400}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.armour);
    Build(c.helmet, c.vest);
    RunFrames(2);
    EXPECT_EQ(health->PlayersMaxhealth, 800.f);
    EXPECT_EQ(user->MainHealth, 800);
    EXPECT_EQ(user->KelvarHealth, c.armour);
    EXPECT_EQ(health->_healthKitHealth, c.kit);
    EXPECT_EQ(health->NumberOfHealthKitText->text, "X1");
  }
}

TEST_F(UserLife, LowHealthTurnsTheBarRedSlowsTheWalkAndBreathes) {
  Build(true, true);
  RunFrames(2);
  // 200 of 800 shows as 25 percent. The bar turns red although armour brings the sum to 800, so
  // colour and walking speed go by main health alone; 320, or 40 percent, is green again.
  health->UpdateUsersHealthUI(200, 600);
  EXPECT_EQ(health->UsersMainHealth->text, "25");
  EXPECT_EQ(health->MainHealthFillImage->color, health->RedColor);
  EXPECT_FLOAT_EQ(controller->PlayersHealthCondition, 0.45f);
  EXPECT_TRUE(PlayersHealthManager::HealthCriticallyLow);
  health->UpdateUsersHealthUI(320, 0);
  EXPECT_EQ(health->MainHealthFillImage->color, health->GreenColor);
  EXPECT_FLOAT_EQ(controller->PlayersHealthCondition, 1.f);

  // Breathing goes by main health plus armour: 200 + 79 = 279 still breathes and 280, 35 percent
  // of 800, does not. Zero and below are silent, as that user is dead.
  for (auto [main, armour, breathing] :
       {std::tuple{279, 0, true}, std::tuple{200, 79, true}, std::tuple{280, 0, false},
        std::tuple{0, 0, false}, std::tuple{-50, 0, false}}) {
    health->UpdateUsersHealthUI(main, armour);
    EXPECT_EQ(health->HeavyBreathing, breathing) << main << "+" << armour;
  }
}

TEST_F(UserLife, NoHealthForTheLevelNeverDivides) {
  Build(false, false);
  RunFrames(2);
  // Set only after the start has run, because the start fills in the maximum.
  health->PlayersMaxhealth = 0.f;
  health->UpdateUsersHealthUI(100, 0);
  EXPECT_EQ(health->UsersMainHealth->text, "0");
  EXPECT_EQ(health->MainHealthFillImage->fillAmount(), 0.f);
}

TEST_F(UserLife, HealthKitTable) {
  // A kit fills main health first and passes the rest to armour, up to what the worn pieces allow.
  // In the third row 800 covers the missing 700 and leaves 100 for armour. In the fourth the kit
  // is worth 400 and 300 go to main health, but the rest is lost as no armour is worn. The fifth
  // spends a kit on armour alone, and only the first, with nothing to fill, keeps its kit.
  struct Case {
    bool helmet, vest;
    int main, armour, afterMain, afterArmour, kitsLeft;
    std::string notice;
  } cases[] = {
      {true, true, 800, 800, 800, 800, 1, "PRIMARY HEALTH FULL"},
      {true, true, 700, 400, 800, 800, 0, "PRIMARY HEALTH RECEIVED"},
      {true, true, 100, 0, 800, 100, 0, "PRIMARY HEALTH RECEIVED"},
      {false, false, 500, 0, 800, 0, 0, "PRIMARY HEALTH RECEIVED"},
      {true, false, 800, 100, 800, 400, 0, "PRIMARY HEALTH RECEIVED"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.main) + "/" + std::to_string(c.armour));
    Build(c.helmet, c.vest);
    RunFrames(2);
    user->MainHealth = c.main;
    user->KelvarHealth = c.armour;
    health->UseHealthKitPressed();
    EXPECT_EQ(user->MainHealth, c.afterMain);
    EXPECT_EQ(user->KelvarHealth, c.afterArmour);
    EXPECT_EQ(health->_totalCollectedHealthKits, c.kitsLeft);
    EXPECT_EQ(health->NumberOfHealthKitText->text, "X" + std::to_string(c.kitsLeft));
    EXPECT_EQ(NarrationDuringGameManager::GetInstance()->SmallNotificationText->text, c.notice);
  }
}

TEST_F(UserLife, ATeamDeathRespawnsAfterTheCountdownWithFullHealthAndTheGrace) {
  Build(true, true);
  RunFrames(2);
  auto* game = GameManager::GetInstance();
  user->transform()->SetPosition({3.f, 0.f, 3.f});
  user->MainHealth = 0;
  dead->PlayerDead();
  EXPECT_TRUE(game->IsUserDead);
  EXPECT_FALSE(user->enabled());
  EXPECT_FALSE(kitButton->activeSelf());
  EXPECT_TRUE(countdown->transform()->parent()->gameObject()->activeSelf());
  // A kit press while dead does nothing.
  health->UseHealthKitPressed();
  EXPECT_EQ(health->_totalCollectedHealthKits, 1);

  RunSeconds(1.f);
  EXPECT_EQ(countdown->text.substr(0, 3), " : ");
  // Worked back from the second just run. The small margin in the loop keeps rounding from
  // counting the frame at exactly 3.7 s as past it.
  const double diedAt = Time::timeExact - 1.0;
  // Still down on the frame at 3.7 s; up on the first frame past it.
  while (Time::timeExact - diedAt <= 3.7 + 1e-4) {
    EXPECT_TRUE(game->IsUserDead);
    RunFrames(1);
  }
  EXPECT_FALSE(game->IsUserDead);
  EXPECT_TRUE(user->enabled());
  EXPECT_FALSE(user->IsDead());
  const glm::vec3 at = user->transform()->position();
  // The route points lie at height 0, so the revival itself lifts the user to 1.
  EXPECT_FLOAT_EQ(at.y, 1.f);
  EXPECT_TRUE(at.x == 10.f || at.x == 20.f) << at.x;
  EXPECT_FALSE(game->EnemyAIStartToShoot);
  RunFrames(2);
  EXPECT_EQ(user->MainHealth, 800);
  EXPECT_EQ(user->KelvarHealth, 800);
  EXPECT_FALSE(countdown->transform()->parent()->gameObject()->activeSelf());
  // The two checks bracket the grace at about four seconds after the revival, during which
  // opponents hold their fire.
  RunSeconds(3.9f);
  EXPECT_FALSE(game->EnemyAIStartToShoot);
  RunSeconds(0.2f);
  EXPECT_TRUE(game->EnemyAIStartToShoot);
}

TEST_F(UserLife, NoRespawnOnceTheMatchIsOverAndNoRoutePointStaysPut) {
  Build(true, true);
  RunFrames(2);
  auto* game = GameManager::GetInstance();
  dead->PlayerDead();
  // Set after the death, so a respawn already under way must notice the end; 4 s is longer than
  // the 3.7 s it takes.
  game->IsGameFinished = true;
  RunSeconds(4.f);
  EXPECT_TRUE(game->IsUserDead);

  game->IsGameFinished = false;
  SourcesAndDestinationManager::GetInstance()->SADMap1.clear();
  user->transform()->SetPosition({3.f, 0.f, 3.f});
  // Called directly, without a death or countdown; with no route point x and z are kept and only
  // the height becomes 1.
  dead->RevivePlayer();
  EXPECT_EQ(user->transform()->position(), glm::vec3(3.f, 1.f, 3.f));
}

TEST_F(UserLife, ACampaignDeathEndsTheLifeAfterThreeSeconds) {
  GameModeManager::GameMode = std::string(Constants::GameModeCampaign);
  Build(true, true);
  RunFrames(2);
  dead->PlayerDead();
  auto* end = GameFinishedManager::GetInstance();
  RunSeconds(2.9f);
  EXPECT_EQ(end->LifeFinishedCalls, 0);
  EXPECT_FALSE(countdown->transform()->parent()->gameObject()->activeSelf());
  RunSeconds(0.2f);
  EXPECT_EQ(end->LifeFinishedCalls, 1);
  // Long enough for a team respawn to have happened, which shows that a campaign death never
  // starts one.
  RunSeconds(5.f);
  EXPECT_TRUE(GameManager::GetInstance()->IsUserDead);
}

}  // namespace
