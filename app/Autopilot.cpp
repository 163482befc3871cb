/*
 * Runs once per frame in two parts: a timed check that presses on-screen buttons, then steering of
 * the user's soldier through touch input. Steering reads the camera's position and direction,
 * keeps a target chosen at intervals, and turns toward it while it is ahead, shooting once both
 * angle errors are small. With no target ahead it walks toward the route's end, and after that
 * toward the nearest living opponent. The camera, target and route choice are kept between frames,
 * so each is checked again before it is used.
 */
#include "Autopilot.h"

#include <algorithm>
#include <cmath>

#include "PilotSight.h"
#include "combat/AmmoManager.h"
#include "combat/MonsterController.h"
#include "combat/PlayersHealthManager.h"
#include "combat/SourceAndDestinationCoordinates.h"
#include "combat/SourcesAndDestinationManager.h"
#include "combat/WeaponSwitch.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/presentation/Camera.h"
#include "engine/ui/UiDriver.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/StartGamePlayManager.h"

namespace {
constexpr float kAimTolerance = 2.f;  // degrees off the chest that still hits
constexpr float kViewHalfAngle = 55.f;
constexpr float kSightRange = 70.f;
constexpr float kPressInterval = 0.25f;
// How long a player looks at a screen before pressing on.
constexpr float kReadTime = 2.f;
// Compared with MainHealth directly, so this is an amount of health and not a share of the full
// value.
constexpr float kLowHealth = 40.f;
constexpr float kReactionTime = 0.15f;
constexpr float kRouteReached = 3.f;
constexpr float kChestHeight = 1.1f;

using Touch = TouchDriver;
}  // namespace

void Autopilot::Step() {
  // The small slack lets the check run on a frame whose summed time falls a rounding error short
  // of the interval.
  if (engine::Time::time + 1e-4f >= nextPressCheck_) {
    nextPressCheck_ = engine::Time::time + kPressInterval;
    PressButtons();
  }
  Drive();
}

// The early returns set the order: start panels, offers, end screens, then the needs of a running
// fight. Health kit and reload are reached only while the user is alive and the match is on.
void Autopilot::PressButtons() {
  auto* game = GameManager::GetInstance();
  // The start panel: nothing bought, the fight is on.
  if (StartGamePlayManager::WaitForGameToStart) {
    // A campaign briefing: open the message, read the card, start.
    Press("OpenMessageButton");
    // The wait starts at the first check that finds the button active and is forgotten when it
    // hides, so a panel shown again is read again.
    if (ShownFor("StartGameButton", kReadTime)) Press("StartGameButton");
    Press("PurchaseCloseButton");
  }
  // The start presses above need no GameManager, so they come before this test.
  if (!game) return;
  // The extra-time offer (the match stands still meanwhile): watch the video; with none, take
  // the answer and go on.
  if (engine::Time::timeScale == 0.f || game->IsGameFinished) {
    if (ShownFor("ViewAdButton", kReadTime)) Press("ViewAdButton");
    Press("NoAdOkayButton");
  }
  if (game->IsGameFinished) {
    endScreens_.Press(buttons_, true);
    return;
  }

  if (!game->GamePlayStarted || game->IsUserDead || !game->Player) return;
  if (auto* user = game->Player ? game->Player->GetComponent<MonsterController>() : nullptr)
    if (auto* kits = PlayersHealthManager::GetInstance();
        kits && kits->_totalCollectedHealthKits > 0 &&
        static_cast<float>(user->MainHealth) < kLowHealth)
      Press("HealthKitButton");
  if (auto* loadout = game->Player->GetComponent<WeaponSwitch>())
    if (engine::GameObject* gun = loadout->GetCurrentWeaponObject())
      if (auto* ammo = gun->GetComponent<AmmoManager>(); ammo && !ammo->IsKnifeOrGranade &&
                                                         ammo->_currentNoOfAmmo == 0 &&
                                                         ammo->_currentMagaxine > 0)
        Press("ReloadButton");
}

MonsterController* Autopilot::NearestOpponent(const glm::vec3& eye, bool needClearLine) {
  auto* modes = GameModeManager::GetInstance();
  if (!modes) return nullptr;
  if (needClearLine) {
    // Candidates are only gathered in the loop; Best() then makes the choice. The aim point is at
    // chest height, while the distance is taken to the soldier's own position.
    sight_.Begin(eye);
    for (const auto& g : modes->OpponentsTeam)
      if (pilot_sight::LiveSoldier(g.get()))
        sight_.Consider(g.get(), g->transform()->position() + glm::vec3(0.f, kChestHeight, 0.f),
                        glm::distance(eye, g->transform()->position()), kSightRange);
    engine::GameObject* best = sight_.Best();
    return best ? best->GetComponent<MonsterController>() : nullptr;
  }
  // Plain distance search with no range or sight test, used to find somewhere to walk. It returns
  // null when no opponent is alive.
  MonsterController* best = nullptr;
  float bestDistance = 1e9f;
  for (const auto& g : modes->OpponentsTeam) {
    auto* mc = pilot_sight::LiveSoldier(g.get());
    if (!mc) continue;
    const float d = glm::distance(eye, g->transform()->position());
    // On equal distances the earlier entry in the list stays chosen.
    if (d >= bestDistance) continue;
    best = mc;
    bestDistance = d;
  }
  return best;
}

bool Autopilot::RouteGoal(const glm::vec3& feet, glm::vec3& goal) {
  // A respawn puts the user at the start of another route.
  auto* game = GameManager::GetInstance();
  const bool alive = game && !game->IsUserDead;
  if (!alive || wasDead_) routeChosen_ = routeDone_ = false;
  wasDead_ = !alive;
  if (routeDone_) return false;
  if (!routeChosen_) {
    auto* routes = SourcesAndDestinationManager::GetInstance();
    if (!routes) return false;
    // The route whose player-side source lies closest to the feet wins: with sources 12 and 5
    // away, the second one's destination is kept. If no entry is usable, nothing is marked as
    // chosen and the next call searches again.
    float best = 1e9f;
    for (const auto& point : routes->SADMap1) {
      if (!point) continue;
      const float d = glm::distance(feet, point->GetSource(Constants::PlayersTeam));
      if (d < best) {
        best = d;
        routeEnd_ = point->GetDestination(Constants::PlayersTeam);
        routeChosen_ = true;
      }
    }
    if (!routeChosen_) return false;
  }
  // Height is ignored: feet at (0, 4, 0) and an end at (2, 0, 2) are 2.83 apart on the ground, so
  // the route counts as reached, although the full distance is 4.9.
  if (glm::distance(glm::vec2(feet.x, feet.z), glm::vec2(routeEnd_.x, routeEnd_.z)) < kRouteReached)
    routeDone_ = true;
  goal = routeEnd_;
  return !routeDone_;
}

void Autopilot::Drive() {
  auto* game = GameManager::GetInstance();
  if (!game || !game->GamePlayStarted || game->IsGameFinished || game->IsUserDead ||
      engine::Time::timeScale == 0.f || !game->Player) {
    // Lifts the fingers, so that no held touch carries on through a pause, a death or the end
    // screens.
    touch_.Release();
    return;
  }
  // Searched for again when the stored camera is gone or belongs to another root object than the
  // current player.
  if (!camera_ || camera_->gameObject()->transform()->root() != game->Player->transform()->root())
    camera_ = game->Player->GetComponentInChildren<engine::Camera>();
  engine::Camera* camera = camera_.get();
  if (!camera) return;
  const glm::vec3 eye = camera->transform()->position();
  const glm::vec2 facing = Touch::Angles(camera->transform()->forward());

  // Who to fight is decided at a player's reaction time, not every frame.
  if (engine::Time::time >= nextLook_ ||
      (target_ && (target_->IsDead() || !target_->gameObject()->activeInHierarchy()))) {
    // A dead or inactive target is replaced at once. Otherwise the choice stands for the whole
    // reaction time, even if something blocks the line meanwhile.
    nextLook_ = engine::Time::time + kReactionTime;
    target_ = NearestOpponent(eye, true);
  }
  if (MonsterController* target = target_.get()) {
    const glm::vec3 chest = target->transform()->position() + glm::vec3(0.f, kChestHeight, 0.f);
    const glm::vec2 want = Touch::Angles(chest - eye);
    // The angle pairs hold pitch in x and yaw in y.
    const float yawError = Touch::Wrap(want.y - facing.y);
    const float pitchError = Touch::Wrap(want.x - facing.x);
    // A target further to the side is not chased: control falls through to walking, and target_
    // stays set until the next look.
    if (std::abs(yawError) < kViewHalfAngle) {
      touch_.Turn(yawError, pitchError);
      touch_.Walk(false);
      // The errors come from the view before this frame's turn. Errors of 1.5 and 1 degrees shoot,
      // while a yaw error of 3 only turns.
      touch_.Shoot(std::abs(yawError) < kAimTolerance && std::abs(pitchError) < kAimTolerance);
      return;
    }
  }
  touch_.Shoot(false);
  // Toward the fight: along the route the user stands on, to its far end where the opponents
  // come from; from there, to the nearest opponent.
  const glm::vec3 feet = game->Player->transform()->position();
  glm::vec3 goal;
  // False means either that the end was reached or that no route could be chosen; both cases fall
  // back to the nearest opponent.
  if (!RouteGoal(feet, goal)) {
    MonsterController* nearest = NearestOpponent(eye, false);
    if (!nearest) {
      touch_.Walk(false);
      return;
    }
    goal = nearest->transform()->position();
  }
  touch_.WalkTo(feet, facing, goal);
}
