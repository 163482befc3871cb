#include "ShelterPilot.h"

#include <algorithm>
#include <cmath>

#include "PilotSight.h"
#include "combat/AmmoManager.h"
#include "combat/MonsterController.h"
#include "combat/PlayersHealthManager.h"
#include "combat/WeaponSwitch.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/presentation/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiDriver.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/StartGamePlayManager.h"
#include "missions/FireModeManager.h"
#include "missions/FireModePositionManager.h"
#include "missions/FireModeShowThirdPerson.h"

namespace {
constexpr float kPressInterval = 0.25f;
// How long a player looks at a screen before pressing on.
constexpr float kReadTime = 2.f;
// A share of the user's full health.
constexpr float kLowHealth = 0.4f;
constexpr float kChestHeight = 1.1f;
constexpr float kSightRange = 70.f;
// Soldiers other than the tent's guard are fought only when close, so the way goes on.
constexpr float kCloseRange = 20.f;
constexpr float kViewHalfAngle = 55.f;
// The shot lands within this distance of the point aimed at (metres, at the target).
constexpr float kAimRadius = 0.15f;
constexpr float kMinAimTolerance = 0.1f;
constexpr float kBodyHalfHeight = 0.5f;
constexpr float kMaxAimTolerance = 2.f;
// The figure's two flames: the first sets the tent burning, the second burns it down.
constexpr int kFiresPerTent = 2;
// Into the circle's trigger, not just beside it.
constexpr float kInCircle = 0.3f;

float FlatDistance(const glm::vec3& a, const glm::vec3& b) {
  return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

// Tent `index`'s guide circle: child 1 of its spot in the chosen set.
engine::GameObject* CircleOf(const FireModeManager& manager, int index) {
  const FireModePositionManager* set = manager._currentPosition.get();
  if (!set || index < 0 || index >= static_cast<int>(set->ObjectsPOsition.size())) return nullptr;
  const engine::GameObject* spot = set->ObjectsPOsition[static_cast<std::size_t>(index)].get();
  if (!spot || spot->transform()->childCount() < 2) return nullptr;
  return spot->transform()->GetChild(1)->gameObject();
}
}  // namespace

void ShelterPilot::Step() {
  // On the real clock: a paused match still has buttons to press.
  if (engine::Time::unscaledTime + 1e-4f >= nextPressCheck_) {
    nextPressCheck_ = engine::Time::unscaledTime + kPressInterval;
    PressButtons();
  }
  Drive();
}

void ShelterPilot::PressFire() {
  auto* view = FireModeShowThirdPerson::GetInstance();
  if (!view || !view->FireButton) return;
  engine::Button* fire = view->FireButton.get();
  if (!fire->gameObject()->activeInHierarchy() || !fire->interactable) return;
  if (burnCircle_.get() != view->_glowObject.get()) {
    burnCircle_ = view->_glowObject;
    firePresses_ = 0;
  }
  if (firePresses_ < kFiresPerTent && Press("FireButton")) ++firePresses_;
}

void ShelterPilot::PressButtons() {
  // The briefing, then the start panel with nothing bought.
  if (StartGamePlayManager::WaitForGameToStart) {
    Press("OpenMessageButton");
    if (ShownFor("StartGameButton", kReadTime)) Press("StartGameButton");
    Press("PurchaseCloseButton");
  }
  auto* game = GameManager::GetInstance();
  if (!game) return;
  // An offer stops the match: watch the video (with none, take the answer).
  if (engine::Time::timeScale == 0.f || game->IsGameFinished) {
    if (ShownFor("ViewAdButton", kReadTime)) Press("ViewAdButton");
    Press("NoAdOkayButton");
  }
  if (game->IsGameFinished) {
    // A lost level's rewards are not worth a video: its doubling offer is left standing.
    endScreens_.Press(buttons_, GameManager::IsGameWon);
    return;
  }
  if (!game->GamePlayStarted || game->IsUserDead || !game->Player) return;
  PressFire();
  if (auto* user = game->Player->GetComponent<MonsterController>())
    if (auto* kits = PlayersHealthManager::GetInstance();
        kits && kits->_totalCollectedHealthKits > 0 &&
        static_cast<float>(user->MainHealth) < kLowHealth * kits->PlayersMaxhealth)
      Press("HealthKitButton");
  if (auto* loadout = game->Player->GetComponent<WeaponSwitch>())
    if (engine::GameObject* gun = loadout->GetCurrentWeaponObject())
      if (auto* ammo = gun->GetComponent<AmmoManager>(); ammo && !ammo->IsKnifeOrGranade &&
                                                         ammo->_currentNoOfAmmo == 0 &&
                                                         ammo->_currentMagaxine > 0)
        Press("ReloadButton");
}

int ShelterPilot::NextTent(const glm::vec3& feet) {
  auto* manager = FireModeManager::GetInstance();
  if (!manager || !manager->_setUp) return -1;
  // Kept while it stands: walking to its guard must not turn the way toward another tent.
  if (tent_ >= 0 && tent_ < static_cast<int>(manager->_tentsMade.size()))
    if (engine::GameObject* kept = manager->_tentsMade[static_cast<std::size_t>(tent_)].get();
        kept && kept->activeInHierarchy() &&
        std::any_of(manager->TentsObjectsList.begin(), manager->TentsObjectsList.end(),
                    [kept](const auto& t) { return t.get() == kept; }))
      return tent_;
  int best = -1;
  float bestDistance = 1e9f;
  for (const auto& tent : manager->TentsObjectsList) {
    if (!tent || !tent->activeInHierarchy()) continue;
    const float d = FlatDistance(feet, tent->transform()->position());
    if (d >= bestDistance) continue;
    for (std::size_t i = 0; i < manager->_tentsMade.size(); ++i)
      if (manager->_tentsMade[i].get() == tent.get()) {
        best = static_cast<int>(i);
        bestDistance = d;
      }
  }
  tent_ = best;
  return best;
}

engine::GameObject* ShelterPilot::Target(const glm::vec3& eye, int tent, glm::vec3& aimPoint) {
  // Every one in range is considered; the sight lines are asked only when a choice is read.
  sight_.Begin(eye);
  auto consider = [&](engine::GameObject* g, float range) {
    const glm::vec3 point = g->transform()->position() + glm::vec3(0.f, kChestHeight, 0.f);
    // The one being aimed at is kept while it can be shot.
    const float d = g == locked_.get() ? 0.f : glm::distance(eye, point);
    sight_.Consider(g, point, d, range);
  };
  auto chosen = [&]() -> engine::GameObject* {
    engine::GameObject* best = sight_.Best();
    if (best) aimPoint = sight_.Point();
    return best;
  };
  if (auto* manager = FireModeManager::GetInstance()) {
    // The next tent's guard at any distance in sight; the others only as they come close.
    for (std::size_t i = 0; i < manager->_guardsMade.size(); ++i)
      if (engine::GameObject* g = manager->_guardsMade[i].get(); pilot_sight::LiveSoldier(g))
        consider(g, static_cast<int>(i) == tent ? kSightRange : kCloseRange);
  }
  if (auto* modes = GameModeManager::GetInstance())
    for (const auto& g : modes->OpponentsTeam)
      if (pilot_sight::LiveSoldier(g.get())) consider(g.get(), kCloseRange);
  return chosen();
}

bool ShelterPilot::Goal(const glm::vec3& feet, int tent, glm::vec3& goal) const {
  auto* manager = FireModeManager::GetInstance();
  if (!manager || tent < 0) return false;
  const auto index = static_cast<std::size_t>(tent);
  if (index < manager->_guardsMade.size())
    if (engine::GameObject* guard = manager->_guardsMade[index].get();
        pilot_sight::LiveSoldier(guard)) {
      goal = guard->transform()->position();
      return true;
    }
  engine::GameObject* circle = CircleOf(*manager, tent);
  if (!circle || !circle->activeInHierarchy()) return false;
  goal = circle->transform()->position();
  return FlatDistance(feet, goal) > kInCircle;
}

void ShelterPilot::Drive() {
  auto* game = GameManager::GetInstance();
  auto* view = FireModeShowThirdPerson::GetInstance();
  // In the burn view the controls are away: only the fire button counts.
  const bool burning = view && view->ThirdPersonSoldier && view->ThirdPersonSoldier->activeSelf();
  if (!game || !game->GamePlayStarted || game->IsGameFinished || game->IsUserDead ||
      engine::Time::timeScale == 0.f || !game->Player || burning) {
    touch_.Release();
    return;
  }
  if (!camera_ || camera_->gameObject()->transform()->root() != game->Player->transform()->root())
    camera_ = game->Player->GetComponentInChildren<engine::Camera>();
  engine::Camera* camera = camera_.get();
  if (!camera) return;
  const glm::vec3 eye = camera->transform()->position();
  const glm::vec2 facing = TouchDriver::Angles(camera->transform()->forward());
  const glm::vec3 feet = game->Player->transform()->position();
  const int tent = NextTent(feet);

  glm::vec3 aim{0.f};
  engine::GameObject* target = Target(eye, tent, aim);
  locked_ = target;
  if (target) {
    const glm::vec2 want = TouchDriver::Angles(aim - eye);
    const float yawError = TouchDriver::Wrap(want.y - facing.y);
    const float pitchError = TouchDriver::Wrap(want.x - facing.x);
    touch_.Turn(yawError, pitchError);
    touch_.Walk(false);
    if (std::abs(yawError) >= kViewHalfAngle) {
      touch_.Shoot(false);
      return;
    }
    const float range = glm::distance(eye, aim);
    const float tolerance =
        std::clamp(glm::degrees(std::atan2(kAimRadius, range)), kMinAimTolerance, kMaxAimTolerance);
    // A soldier's body is tall: any height on the chest's vertical hits.
    const float pitchTolerance = std::clamp(glm::degrees(std::atan2(kBodyHalfHeight, range)),
                                            kMinAimTolerance, 2.f * kMaxAimTolerance);
    touch_.Shoot(std::abs(yawError) < tolerance && std::abs(pitchError) < pitchTolerance);
    return;
  }
  touch_.Shoot(false);
  glm::vec3 goal;
  if (!Goal(feet, tent, goal)) {
    touch_.Walk(false);
    return;
  }
  touch_.WalkTo(feet, facing, goal);
}
