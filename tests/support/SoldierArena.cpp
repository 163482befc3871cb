/*
 * Builds a match with no map or routes, in which the user is a real soldier and others are added
 * by hand. BuildMatch creates the singletons and the user in one scene and fills in the user
 * pointer; AddBot then makes simple soldiers from parts instead of the prefab.
 */
#include "support/SoldierArena.h"

#include "core/Constants.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/LevelDifficultyManager.h"
#include "match/LevelManagerGamePlay.h"
#include "match/Timer.h"
#include "match/UIManagerGameplay.h"

namespace testing_support {

void SoldierArena::SetUp() {
  EngineFixture::SetUp();
  GameModeManager::GameMode = std::string(Constants::GameMode4vs4);
}

void SoldierArena::BuildMatch() {
  LoadScene("match", [this](engine::Scene&) {
    engine::GameObject* root = engine::GameObject::Create("Match");
    root->AddComponent<GameModeManager>();
    auto* game = root->AddComponent<GameManager>();
    auto* hud = root->AddComponent<UIManagerGameplay>();
    root->AddComponent<LevelManagerGamePlay>();
    root->AddComponent<LevelDifficultyManager>();
    root->AddComponent<Timer>();
    engine::GameObject* body = engine::GameObject::Create("User");
    // The eyes are in place before the soldier component is added to the body.
    engine::GameObject::Create("Eyes", body->transform());
    user = body->AddComponent<MonsterController>();
    user->IsUserPlayer = true;
    user->Team = std::string(Constants::PlayersTeam);
    user->PlayersName = "You";
    // The same soldier is known in three places: as the manager's player object, as the display's
    // player and in the list of all players. They have to agree.
    game->Player = body;
    hud->Player = user;
    game->AllPlayersList.emplace_back(user);
  });
}

// The bot joins the match-wide list only; a test that needs it in a team's list has to add it
// there itself.
MonsterController* SoldierArena::AddBot(const std::string& name, const std::string& team,
                                        const glm::vec3& position) {
  engine::GameObject* g = nullptr;
  {
    // The bot is assembled inside one build scope, which closes only after its team, name and
    // colliders are set.
    engine::Runtime::BuildScope hold;
    g = engine::GameObject::Create(name);
    g->transform()->SetPosition(position);
    engine::GameObject* bodyZone = engine::GameObject::Create("Body", g->transform());
    engine::GameObject* headZone = engine::GameObject::Create("Head", g->transform());
    auto* mc = g->AddComponent<MonsterController>();
    mc->Team = team;
    mc->PlayersName = name;
    // Body and head are separate child objects with a collider each, so a hit on one can be told
    // from a hit on the other.
    mc->BodyCollider = bodyZone->AddComponent<engine::CapsuleCollider>();
    mc->HeadCollider = headZone->AddComponent<engine::SphereCollider>();
    if (auto* game = GameManager::GetInstance()) game->AllPlayersList.emplace_back(mc);
  }
  return g->GetComponent<MonsterController>();
}

}  // namespace testing_support
