#include "CampaignPilot.h"

#include <algorithm>
#include <cmath>

#include "PilotSight.h"
#include "combat/AmmoManager.h"
#include "combat/JoyStickTouchManager.h"
#include "combat/MonsterController.h"
#include "combat/PlayersHealthManager.h"
#include "combat/WeaponSwitch.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/presentation/Camera.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiDriver.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/StartGamePlayManager.h"
#include "match/UIManagerGameplay.h"
#include "missions/HostageRescueTutorial.h"
#include "missions/HostageTutorialEnemiesPosition.h"
#include "missions/HostessController.h"
#include "missions/RescueHostessLevel.h"
#include "missions/SniperLevelBotsManager.h"
#include "missions/SniperLevelManager.h"

namespace {
constexpr float kPressInterval = 0.25f;
// How long a player looks at a screen before pressing on.
constexpr float kReadTime = 2.f;
// A share of the user's full health.
constexpr float kLowHealth = 0.4f;
constexpr float kChestHeight = 1.1f;
constexpr float kHeadHeight = 1.65f;
constexpr float kHostageChest = 1.f;
constexpr float kSightRange = 70.f;
constexpr float kCloseRange = 20.f;
// Sniper targets are met at any distance the map allows.
constexpr float kScopeRange = 400.f;
constexpr float kViewHalfAngle = 55.f;
constexpr float kScopeAgain = 5.f;
// The scope's usual drag speed, a share of the unscoped one.
constexpr float kScopeSpeed = 0.1f;
// The shot lands within this distance of the point aimed at (metres, at the target).
constexpr float kAimRadius = 0.15f;
constexpr float kMinAimTolerance = 0.1f;
constexpr float kBodyHalfHeight = 0.5f;
constexpr float kMaxAimTolerance = 2.f;
// Hostage rescue: close enough to the rescue point, and how far the hostages may trail.
constexpr float kAtRescuePoint = 1.5f;
constexpr float kWaitForHostages = 10.f;
// An explosive drum this close to the hostages' way is blown up before they pass it, from
// beyond its blast (plus this margin) for the user and every hostage.
constexpr float kDrumNearTheWay = 8.f;
constexpr float kBlastMargin = 1.f;
constexpr float kDrumCentre = 0.5f;
// The first level of each type asks for these, each by its OK once read.
constexpr const char* kGuideAnswers[] = {"SetCursorOkayButton", "DragGuideOkayButton",
                                         "ArrowGuideOkayButton", "ShootGuideOkayButton"};

float FlatDistance(const glm::vec3& a, const glm::vec3& b) {
  return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

// How far `p` lies from the segment a-b, on the ground.
float FlatDistanceToSegment(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
  const glm::vec2 q(p.x, p.z), u(a.x, a.z), v(b.x, b.z);
  const glm::vec2 ab = v - u;
  const float length2 = glm::dot(ab, ab);
  const float t = length2 > 0.f ? std::clamp(glm::dot(q - u, ab) / length2, 0.f, 1.f) : 0.f;
  return glm::distance(q, u + t * ab);
}

}  // namespace

void CampaignPilot::Step() {
  // On the real clock: a paused match still has buttons to press.
  if (engine::Time::unscaledTime + 1e-4f >= nextPressCheck_) {
    nextPressCheck_ = engine::Time::unscaledTime + kPressInterval;
    PressButtons();
  }
  Drive();
}

void CampaignPilot::PressButtons() {
  // The briefing, then the start panel with nothing bought.
  if (StartGamePlayManager::WaitForGameToStart) {
    // The briefing: open the message, read the card, start.
    Press("OpenMessageButton");
    if (ShownFor("StartGameButton", kReadTime)) Press("StartGameButton");
    Press("PurchaseCloseButton");
  }
  // A guide panel may hold the game (time scale 0): read it on the real clock, then answer.
  for (const char* ok : kGuideAnswers)
    if (ShownFor(ok, kReadTime)) Press(ok);
  auto* game = GameManager::GetInstance();
  if (!game) return;
  // An offer stops the match: to win, watch the video (with none, take the answer); to lose,
  // decline it.
  if (engine::Time::timeScale == 0.f || game->IsGameFinished) {
    if (lose_) {
      if (ShownFor("NotNowButton", kReadTime)) Press("NotNowButton");
    } else if (ShownFor("ViewAdButton", kReadTime)) {
      Press("ViewAdButton");
    }
    Press("NoAdOkayButton");
  }
  if (game->IsGameFinished) {
    // A lost level's rewards are not worth a video.
    endScreens_.Press(buttons_, !lose_);
    return;
  }
  if (!game->GamePlayStarted || game->IsUserDead || !game->Player) return;
  if (!lose_)
    if (auto* user = game->Player->GetComponent<MonsterController>())
      if (auto* kits = PlayersHealthManager::GetInstance();
          kits && kits->_totalCollectedHealthKits > 0 &&
          static_cast<float>(user->MainHealth) < kLowHealth * kits->PlayersMaxhealth)
        Press("HealthKitButton");
  if (auto* hostages = RescueHostessLevel::GetInstance();
      mission_ == Mission::Hostage && hostages && ShownFor("OpenPrisionButton", 0.f))
    Press("OpenPrisionButton");
  if (auto* loadout = game->Player->GetComponent<WeaponSwitch>())
    if (engine::GameObject* gun = loadout->GetCurrentWeaponObject())
      if (auto* ammo = gun->GetComponent<AmmoManager>(); ammo && !ammo->IsKnifeOrGranade &&
                                                         ammo->_currentNoOfAmmo == 0 &&
                                                         ammo->_currentMagaxine > 0)
        Press("ReloadButton");
}

engine::GameObject* CampaignPilot::Target(const glm::vec3& eye, glm::vec3& aimPoint) {
  // Every one in range is considered; the sight lines are asked only when a choice is read.
  sight_.Begin(eye);
  auto consider = [&](engine::GameObject* g, float height, float range) {
    const glm::vec3 point = g->transform()->position() + glm::vec3(0.f, height, 0.f);
    // The one being aimed at is kept while it can be shot.
    const float d = g == locked_.get() ? 0.f : glm::distance(eye, point);
    sight_.Consider(g, point, d, range);
  };
  auto chosen = [&]() -> engine::GameObject* {
    engine::GameObject* best = sight_.Best();
    if (best) aimPoint = sight_.Point();
    return best;
  };
  switch (mission_) {
    case Mission::Sniper:
      if (lose_) return nullptr;
      if (auto* manager = SniperLevelManager::GetInstance())
        for (const auto& g : manager->AllBots) {
          if (!g || !g->activeInHierarchy()) continue;
          auto* bot = g->GetComponent<SniperLevelBotsManager>();
          if (bot && bot->_placed && !bot->_isdead) consider(g.get(), kHeadHeight, kScopeRange);
        }
      return chosen();
    case Mission::Hostage: {
      auto* level = RescueHostessLevel::GetInstance();
      if (!level) return nullptr;
      if (lose_ && level->TotalDeadHostages < 2) {
        for (const auto& h : level->AllHostages)
          if (h && !h->IsDead && h->StartMoving)
            consider(h->gameObject(), kHostageChest, kSightRange);
        if (chosen()) return chosen();
      }
      if (auto* places = HostageTutorialEnemiesPosition::GetInstance();
          places && pilot_sight::LiveSoldier(places->_enemy.get())) {
        // It may stand behind low cover: the head when the chest is hidden.
        consider(places->_enemy.get(), kChestHeight, kSightRange);
        if (!chosen()) consider(places->_enemy.get(), kHeadHeight, kSightRange);
      }
      if (pilot_sight::LiveSoldier(level->GuardEnemy.get()))
        consider(level->GuardEnemy.get(), kChestHeight, kSightRange);
      else if (!lose_)
        if (engine::GameObject* drum = DrumOnTheWay(*level))
          consider(drum, kDrumCentre, kSightRange);
      break;
    }
    case Mission::Safeguard:
      if (lose_ && wounded_) return nullptr;
      break;
  }
  // On a rescue the clock runs: the soldiers that keep coming are fought only when close, so
  // the way to the guard and the gate goes on.
  const float range = mission_ == Mission::Hostage ? kCloseRange : kSightRange;
  if (auto* modes = GameModeManager::GetInstance())
    for (const auto& g : modes->OpponentsTeam)
      if (pilot_sight::LiveSoldier(g.get())) consider(g.get(), kChestHeight, range);
  return chosen();
}

engine::GameObject* CampaignPilot::DrumOnTheWay(const RescueHostessLevel& level) const {
  auto* game = GameManager::GetInstance();
  if (!game || !game->Player || !level._destinationObject) return nullptr;
  const glm::vec3 feet = game->Player->transform()->position();
  std::vector<engine::GameObject*> drums =
      engine::GameObject::FindGameObjectsWithTag(Constants::Explosive);
  if (drums.empty()) return nullptr;
  const float clearance = game->ExplosionDeathRaius + kBlastMargin;
  // The hostages walk behind the user, along the user's way to the rescue point: asked only
  // once a drum passes the other tests.
  engine::NavMeshPath path;
  std::vector<glm::vec3> way;
  for (engine::GameObject* drum : drums) {
    if (!drum || !drum->activeInHierarchy()) continue;
    const glm::vec3 at = drum->transform()->position();
    if (glm::distance(at, feet) < clearance) continue;
    const bool hostageClose =
        std::any_of(level.AllHostages.begin(), level.AllHostages.end(), [&](const auto& h) {
          return h && !h->IsDead && glm::distance(h->transform()->position(), at) < clearance;
        });
    if (hostageClose) continue;
    if (way.empty()) {
      way.push_back(feet);
      if (engine::NavMesh::CalculatePath(feet, level._destinationObject->transform()->position(),
                                         engine::NavMesh::AllAreas, path))
        way.insert(way.end(), path.corners.begin(), path.corners.end());
      else
        way.push_back(level._destinationObject->transform()->position());
    }
    bool near = false;
    for (std::size_t i = 1; i < way.size() && !near; ++i)
      near = FlatDistanceToSegment(at, way[i - 1], way[i]) < kDrumNearTheWay;
    if (near) return drum;
  }
  return nullptr;
}

bool CampaignPilot::Goal(const glm::vec3& feet, glm::vec3& goal) {
  if (mission_ != Mission::Hostage) return false;
  auto* level = RescueHostessLevel::GetInstance();
  if (!level) return false;
  if (auto* tutorial = HostageRescueTutorial::GetInstance(); tutorial && tutorial->Running()) {
    auto* places = HostageTutorialEnemiesPosition::GetInstance();
    // The lone enemy first: until it falls the player may only look.
    if (places && pilot_sight::LiveSoldier(places->_enemy.get())) return false;
    if (places && places->GreenCircle && places->GreenCircle->activeInHierarchy()) {
      goal = places->GreenCircle->transform()->position();
      return true;
    }
    if (ShownFor("ArrowGuidePanel", 0.f)) return false;
  }
  if (engine::GameObject* guard = level->GuardEnemy.get(); pilot_sight::LiveSoldier(guard)) {
    goal = guard->transform()->position();
    return true;
  }
  const bool freed = std::any_of(level->AllHostages.begin(), level->AllHostages.end(),
                                 [](const auto& h) { return h && h->StartMoving; });
  if (!freed) {
    // Into the gate's trigger; its button then opens the gate.
    if (ShownFor("OpenPrisionButton", 0.f)) return false;
    engine::GameObject* trigger = engine::GameObject::Find("GateTrigger");
    if (!trigger) return false;
    goal = trigger->transform()->position();
    return FlatDistance(feet, goal) > 0.5f;
  }
  if (lose_) return false;
  // Lead the way, waiting for any hostage left far behind.
  for (const auto& h : level->AllHostages)
    if (h && !h->IsDead && glm::distance(h->transform()->position(), feet) > kWaitForHostages)
      return false;
  if (!level->_destinationObject) return false;
  goal = level->_destinationObject->transform()->position();
  return FlatDistance(feet, goal) > kAtRescuePoint;
}

bool CampaignPilot::ZoomedFully() {
  auto* hud = UIManagerGameplay::GetInstance();
  engine::Slider* zoom = hud ? hud->SniperZoomSlider.get() : nullptr;
  return !zoom || zoom->value() >= zoom->maxValue();
}

void CampaignPilot::Drive() {
  // The first sniper level's guides: a long drag of the view, then the zoom slider pushed to
  // its very end.
  if (engine::Time::timeScale > 0.f && ShownFor("ScreenDragTutorialObject", 0.f)) {
    touch_.Shoot(false);
    touch_.Walk(false);
    touch_.Swipe();
    return;
  }
  // The slider shows while the scope is up; a finger that lands beside it would drag the view.
  if (engine::Time::timeScale > 0.f && ShownFor("SniperZoomSlider", 0.f) &&
      (sliding_ || (ShownFor("ZoominSliderGuide", 0.f) && !ZoomedFully())))
    sliding_ = !touch_.SlideUp("SniperZoomSlider");
  Aim();
}

void CampaignPilot::Aim() {
  auto* game = GameManager::GetInstance();
  if (!game || !game->GamePlayStarted || game->IsGameFinished || game->IsUserDead ||
      engine::Time::timeScale == 0.f || !game->Player) {
    touch_.Release();
    return;
  }
  if (!camera_ || camera_->gameObject()->transform()->root() != game->Player->transform()->root())
    camera_ = game->Player->GetComponentInChildren<engine::Camera>();
  engine::Camera* camera = camera_.get();
  if (!camera) return;
  const glm::vec3 eye = camera->transform()->position();
  const glm::vec2 facing = TouchDriver::Angles(camera->transform()->forward());

  glm::vec3 aim{0.f};
  engine::GameObject* target = Target(eye, aim);
  locked_ = target;
  if (target) {
    const glm::vec2 want = TouchDriver::Angles(aim - eye);
    const float yawError = TouchDriver::Wrap(want.y - facing.y);
    const float pitchError = TouchDriver::Wrap(want.x - facing.x);
    if (mission_ != Mission::Sniper && std::abs(yawError) >= kViewHalfAngle) {
      touch_.Shoot(false);
      touch_.Turn(yawError, pitchError);
      touch_.Walk(false);
      return;
    }
    // The scope turns slowly: turn unscoped, scope once nearly on.
    if (mission_ == Mission::Sniper &&
        GameManager::IsUsingScope == (std::abs(yawError) > kScopeAgain) && Press("AimButton"))
      return;
    // The scope's drag speed follows the zoom (the slider sets it): a drag sized for the usual
    // scope speed would overshoot at a faster one.
    float gain = 1.f;
    if (auto* touch = JoyStickTouchManager::GetInstance();
        touch && GameManager::IsUsingScope && touch->_sniperZoomSensitivity > kScopeSpeed)
      gain = kScopeSpeed / touch->_sniperZoomSensitivity;
    touch_.Turn(gain * yawError, gain * pitchError);
    touch_.Walk(false);
    const float tolerance =
        std::clamp(glm::degrees(std::atan2(kAimRadius, glm::distance(eye, aim))), kMinAimTolerance,
                   kMaxAimTolerance);
    // A soldier's body is tall: any height on the chest's vertical hits (the view may not tilt
    // quite far enough down on one close below); a sniper target's head is small every way.
    const float heightRadius = mission_ == Mission::Sniper ? kAimRadius : kBodyHalfHeight;
    const float pitchTolerance =
        std::clamp(glm::degrees(std::atan2(heightRadius, glm::distance(eye, aim))),
                   kMinAimTolerance, 2.f * kMaxAimTolerance);
    const bool onTarget = std::abs(yawError) < tolerance && std::abs(pitchError) < pitchTolerance;
    // A bolt-action rifle fires once a touch: lift between shots.
    const bool hold = onTarget && !(mission_ == Mission::Sniper && touch_.Shooting());
    if (mission_ == Mission::Safeguard && lose_ && onTarget)
      if (auto* mc = target->GetComponent<MonsterController>();
          mc && mc->MainHealth < static_cast<int>(MonsterController::EnemiesHealth))
        wounded_ = true;
    touch_.Shoot(hold && !wounded_);
    return;
  }
  touch_.Shoot(false);
  const glm::vec3 feet = game->Player->transform()->position();
  glm::vec3 goal;
  if (!Goal(feet, goal)) {
    touch_.Walk(false);
    return;
  }
  touch_.WalkTo(feet, facing, goal);
}
