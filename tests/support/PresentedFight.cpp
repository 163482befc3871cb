/*
 * Plays a whole match through the game's own scenes with no one at the controls. Begin seeds the
 * random numbers, boots, picks the mode, map and weather, loads the match and waits for it to be
 * ready; after that each Step aims the view and runs one frame. User and Bots read the match
 * singletons afresh on every call, so nothing is cached between frames.
 */
#include "support/PresentedFight.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "combat/JoyStickTouchManager.h"
#include "combat/MonsterController.h"
#include "core/Constants.h"
#include "core/RemoteValueFetch.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/UiDriver.h"
#include "match/GameComponentsDoNotDestroy.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/MapPartsManager.h"
#include "match/RainAndSnowModeManagerGameStarter.h"
#include "match/UIManagerGameplay.h"
#include "scenes/BuildList.h"
#include "scenes/PersistentDataPrefab.h"

namespace testing_support {

namespace {
// Where the view rests on a soldier: the centre of the body.
constexpr float kChest = 0.9f;
// What the eye sees through: not the ignore-raycast layer, the user's own body or the snap
// zones.
constexpr std::uint32_t kSightMask =
    ~((1u << Constants::IgnoreRaycastLayer) | (1u << Constants::PlayerLayer) |
      (1u << Constants::SnapLayer));

// Counts game time, so the time scale must be above 0 for the limit to be reached. It takes a
// plain function pointer, which means the conditions passed in can't capture anything.
bool RunUntil(bool (*done)(), float seconds) {
  const double end = engine::Time::timeExact + seconds;
  while (!done()) {
    if (engine::Time::timeExact >= end) return false;
    engine::Runtime::Get().Frame(PresentedFight::kDt);
  }
  return true;
}

// Gives null both for an empty reference and for an object without a soldier, so callers need a
// single test.
MonsterController* SoldierOf(const engine::Ref<engine::GameObject>& g) {
  return g ? g->GetComponent<MonsterController>() : nullptr;
}
}  // namespace

bool PresentedFight::Begin(unsigned seed) {
  // Seeded before anything is registered or loaded, so that random draws made during boot and
  // spawning repeat from run to run.
  engine::Random::InitState(seed);
  BuildList::Register();
  engine::SceneManager::RegisterScene("boot", [](engine::Scene&) {
    engine::Instantiate(PersistentDataPrefab::Make());
    PersistentDataPrefab::PlaceLoaders();
  });
  engine::SceneManager::LoadScene("boot");
  engine::Runtime::Get().Frame(kDt);
  RemoteValueFetch::FetchDataFromRemote();
  // Mode, map and weather are statics and have to be set before the match scene is loaded, since
  // building it depends on them.
  GameModeManager::GameMode = std::string(Constants::GameMode4vs4);
  MapPartsManager::CurrentMap = std::string(Constants::DirtMap);
  MapPartsManager::_mapPart = 3;
  RainAndSnowModeManagerGameStarter::IsRainMode = true;
  RainAndSnowModeManagerGameStarter::IsSnowMode = false;
  engine::SceneManager::LoadScene(std::string(Constants::GameComponentsScene));
  if (!RunUntil(
          [] {
            auto* root = GameComponentsDoNotDestroy::GetInstance();
            // The child count is tested first because Child(1) is the second child. The wait
            // allows 40 s of game time, which is 800 frames of 0.05 s.
            return root && root->transform()->childCount() > 1 && root->Child(1)->activeSelf();
          },
          40.f))
    return false;
  engine::Runtime::Get().Frame(kDt);
  // A press that does not land means the panel never opened, and the start is reported as failed.
  if (!engine::UiDriver::Press("PurchaseCloseButton")) return false;
  return RunUntil(
      [] {
        auto* modes = GameModeManager::GetInstance();
        auto* hud = UIManagerGameplay::GetInstance();
        // Four opponents show that spawning is done. The pointer object must be active along with
        // its parents, not merely present.
        return modes && modes->OpponentsTeam.size() == 4 && hud &&
               hud->LastRemainingSoldiersDirectionObject &&
               hud->LastRemainingSoldiersDirectionObject->activeInHierarchy();
      },
      10.f);
}

// Null until a match exists and its player object carries a soldier.
MonsterController* PresentedFight::User() {
  GameManager* game = GameManager::GetInstance();
  return game ? SoldierOf(game->Player) : nullptr;
}

std::vector<MonsterController*> PresentedFight::Bots() {
  std::vector<MonsterController*> out;
  auto* modes = GameModeManager::GetInstance();
  if (!modes) return out;
  MonsterController* user = User();
  // The user's team is walked first, which sets the order of the result. In a full four against
  // four that gives three mates and then four opponents.
  for (auto* team : {&modes->PlayersTeam, &modes->OpponentsTeam})
    for (auto& g : *team)
      if (MonsterController* mc = SoldierOf(g); mc && mc != user) out.push_back(mc);
  return out;
}

void PresentedFight::Step() {
  auto* touch = JoyStickTouchManager::GetInstance();
  MonsterController* user = User();
  auto* modes = GameModeManager::GetInstance();
  // If one of these is missing the view stays as it is, but the frame below still runs, so time
  // moves on in any case.
  if (touch && touch->CameraHolder && user && modes) {
    const glm::vec3 eye = touch->CameraHolder->position();
    // The nearest opponent in sight, else the nearest one.
    float best = std::numeric_limits<float>::max();
    bool bestSeen = false;
    glm::vec3 aim{0.f};
    for (auto& g : modes->OpponentsTeam) {
      MonsterController* mc = SoldierOf(g);
      // Opponents that are gone, hidden or out of health are no targets.
      if (!mc || !g->activeInHierarchy() || mc->MainHealth <= 0) continue;
      const glm::vec3 at = g->transform()->position() + glm::vec3(0.f, kChest, 0.f);
      const float d = glm::distance(eye, at);
      engine::RaycastHit hit;
      // Dividing by the distance makes the direction unit length, and the floor of 0.001 avoids a
      // division by zero when the eye is at the target. The ray runs 1 unit past the chest so that
      // it does not stop short of the body. The first thing hit only needs the opponents' tag, so
      // a foe standing behind another foe also counts as seen.
      const bool seen = engine::Physics::Raycast(eye, (at - eye) / std::max(d, 1e-3f), hit, d + 1.f,
                                                 kSightMask) &&
                        hit.collider &&
                        hit.collider->gameObject()->tag() == Constants::OpponentsTag;
      // Being seen outranks being near. An unseen foe at 5 gives way to a seen one at 20, that one
      // to a seen one at 12, and an unseen one at 3 then changes nothing.
      if ((seen && !bestSeen) || (seen == bestSeen && d < best)) {
        best = d;
        bestSeen = seen;
        aim = at;
      }
    }
    // The distance is still at its maximum when no opponent is standing, and the view is then left
    // alone.
    if (best < std::numeric_limits<float>::max()) touch->CameraHolder->LookAt(aim);
  }
  engine::Runtime::Get().Frame(kDt);
}

}  // namespace testing_support
