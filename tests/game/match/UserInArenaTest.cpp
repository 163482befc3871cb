/*
 * Plays one seeded four-a-side match with a user's soldier added to the bots' arena, and checks
 * that health, death, kits, HUD counters and the saved profile agree. BuildUser wires the soldier
 * and its HUD objects; the test then adds the bots, waits out the opening grace, kills and
 * respawns the user, spends a kit and lets both sides fight for a minute. Each stage starts from
 * the state the one before it left, so the stages can't be reordered.
 */
#include <string>
#include <vector>

#include "combat/ControlButtonsStateRecorder.h"
#include "combat/FPSController.h"
#include "combat/PlayerDeadManager.h"
#include "combat/PlayersHealthManager.h"
#include "combat/RespawnTimeShower.h"
#include "core/Constants.h"
#include "core/FetchingAndUpdatingPlayerManagerMainMenu.h"
#include "core/PersonalInfoMainMenu.h"
#include "core/RemoteValueFetch.h"
#include "engine/Engine.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/ui/Text.h"
#include "match/GameComponentsDoNotDestroy.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/NarrationDuringGameManager.h"
#include "match/UIManagerGameplay.h"
#include "support/BotArena.h"

using namespace engine;

namespace {

// The user's soldier, with its HUD, death sequence and kits, in the bots' arena.
class UserInArena : public testing_support::BotArena {
 protected:
  // Call this once, before any bot is added: it builds the arena itself and then turns the
  // existing player object into the user's soldier. The main menu is registered as a scene with
  // nothing in it, so its name resolves without a real menu.
  void BuildUser() {
    SceneManager::RegisterScene(std::string(Constants::MainMenuScene), [](Scene&) {});
    RemoteValueFetch::HelmetNumber = 1;
    RemoteValueFetch::JackerNumber = 1;
    Build();
    Runtime::BuildScope hold;
    GameManager* game = GameManager::GetInstance();
    GameObject* body = game->Player.get();
    body->SetTag(std::string(Constants::PlayersTag));
    body->AddComponent<CapsuleCollider>();
    body->AddComponent<Ostrel::FPSController>();
    user = body->AddComponent<MonsterController>();
    user->IsUserPlayer = true;
    user->Team = std::string(Constants::PlayersTeam);
    user->PlayersName = "You";
    // The user is entered in both lists by hand: the controller goes to the game manager and the
    // object to the mode manager's team, if there is a mode manager.
    game->AllPlayersList.emplace_back(user.get());
    if (auto* teams = GameModeManager::GetInstance()) teams->PlayersTeam.emplace_back(body);
    UIManagerGameplay::GetInstance()->Player = user.get();
    GameObject* hud = GameObject::Create("Hud");
    health = hud->AddComponent<PlayersHealthManager>();
    hud->AddComponent<NarrationDuringGameManager>();
    dead = hud->AddComponent<PlayerDeadManager>();
    // One button serves both the death sequence and the button recorder, so the two act on the
    // same object.
    GameObject* kitButton = GameObject::Create("KitButton", hud->transform());
    dead->ObjectsList.emplace_back(kitButton);
    hud->AddComponent<ControlButtonsStateRecorder>()->ButtonsList.emplace_back(kitButton);
    GameObject* panel = GameObject::Create("CountdownPanel", hud->transform());
    hud->AddComponent<RespawnTimeShower>()->RespawnText =
        GameObject::Create("Countdown", panel->transform())->AddComponent<Text>();
    GameObject::Create("Root")->AddComponent<GameComponentsDoNotDestroy>();
    profile =
        GameObject::Create("Profile")->AddComponent<FetchingAndUpdatingPlayerManagerMainMenu>();
  }

  Ref<MonsterController> user;
  Ref<PlayersHealthManager> health;
  Ref<PlayerDeadManager> dead;
  Ref<FetchingAndUpdatingPlayerManagerMainMenu> profile;
};

TEST_F(UserInArena, DiesRespawnsUsesAKitAndTheHudKeepsCount) {
  // Seeded before anything is built, so that random draws made during the build repeat as well.
  Random::InitState(77);
  BuildUser();
  GameManager* game = GameManager::GetInstance();
  game->Set4vs4Difficulties();
  std::vector<MonsterController*> mates, foes;
  // Three mates, because the user is the fourth of the team.
  for (int i = 0; i < 3; ++i)
    mates.push_back(AddBot("Mate" + std::to_string(i), std::string(Constants::PlayersTeam)));
  for (int i = 0; i < 4; ++i)
    foes.push_back(AddBot("Foe" + std::to_string(i), std::string(Constants::OpponentsTeam)));
  RunFrames(2);
  auto* hud = UIManagerGameplay::GetInstance();
  hud->RevivePlayerForTheFirstTime();
  // Just past the opening grace, after which the opponents are allowed to shoot.
  RunSeconds(4.1f);
  ASSERT_TRUE(game->EnemyAIStartToShoot);
  ASSERT_EQ(user->MainHealth, 800);

  // Shot down by an opponent.
  while (!user->IsDead()) user->PlayerShut(400.f, foes[0]->gameObject());
  // No frame has run since the last hit, so the hit that kills must raise this flag itself.
  EXPECT_TRUE(game->IsUserDead);
  // The flag clears within the 3.75 seconds; one more frame is run before the refilled health is
  // read.
  RunSeconds(3.75f);
  EXPECT_FALSE(game->IsUserDead);
  RunFrames(1);
  EXPECT_EQ(user->MainHealth, 800);
  EXPECT_EQ(user->KelvarHealth, 800);
  EXPECT_FALSE(game->EnemyAIStartToShoot);  // the grace again

  // Hit again, then a kit.
  user->PlayerShut(400.f, foes[1]->gameObject());
  // Full strength is 800 + 800 = 1600. The kit needs something to restore, or the gain checked
  // below could not show.
  ASSERT_LT(user->KelvarHealth + user->MainHealth, 1600);
  const int kits = health->_totalCollectedHealthKits;
  const int before = user->MainHealth + user->KelvarHealth;
  health->UseHealthKitPressed();
  EXPECT_EQ(health->_totalCollectedHealthKits, kits - 1);
  EXPECT_GT(user->MainHealth + user->KelvarHealth, before);

  RunSeconds(60.f);
  // Every death reaches one HUD counter; a kill credited to the other side is one of them.
  int mateKills = user->TotalKills, mateDeaths = user->TotalDeaths, foeKills = 0, foeDeaths = 0;
  for (auto* m : mates) {
    mateKills += m->TotalKills;
    mateDeaths += m->TotalDeaths;
  }
  for (auto* f : foes) {
    foeKills += f->TotalKills;
    foeDeaths += f->TotalDeaths;
  }
  // The user's own death is one of these, so at least two more must come from the fight; otherwise
  // the counters would be compared on an idle match.
  EXPECT_GT(foeDeaths + mateDeaths, 2);
  EXPECT_EQ(hud->GetPlayersTotalKills(), foeDeaths);
  EXPECT_EQ(hud->GerOpponentsKills(), mateDeaths);
  // Kills are only bounded by deaths: five fallen foes may go with four credited kills, but six
  // credited kills would fail.
  EXPECT_LE(mateKills, foeDeaths);
  EXPECT_LE(foeKills, mateDeaths);

  // The two-press exit folds the match once.
  user->TotalKills = 5;
  // A frame runs after each tap, so the two presses arrive separately.
  InputDriver::TapKey(KeyCode::Escape);
  RunFrames(1);
  InputDriver::TapKey(KeyCode::Escape);
  RunFrames(1);
  // Quitting comes on top of the exit, so a second fold would show as a total other than 5.
  Application::Quit();
  ASSERT_TRUE(profile);
  EXPECT_EQ(profile->PlayerSavedInfo->TotalKills, 5u);
}

}  // namespace
