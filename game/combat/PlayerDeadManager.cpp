/*
 * Takes the user's soldier out of play at death and brings it back. PlayerDead records the control
 * buttons, hides the listed objects and switches auto-shooting off; it then schedules RevivePlayer
 * by name or, in the campaign, starts a coroutine that ends the life. RevivePlayer reverses those
 * steps, moves the body and restores the recorded buttons. The two share _initToshootState,
 * AutoShootManager::ToShoot and GameManager::IsUserDead, so each death needs its revive before the
 * next one.
 */
#include "combat/PlayerDeadManager.h"

#include "combat/AmmoManager.h"
#include "combat/AutoShootManager.h"
#include "combat/CameraShakeScriptTorvik.h"
#include "combat/ControlButtonsStateRecorder.h"
#include "combat/FPSController.h"
#include "combat/JoyStickTouchManager.h"
#include "combat/MonsterController.h"
#include "combat/PlayerBoyController.h"
#include "combat/PlayersHealthManager.h"
#include "combat/PointerImageManager.h"
#include "combat/RespawnTimeShower.h"
#include "combat/ShowBulletDirection.h"
#include "combat/SourceAndDestinationCoordinates.h"
#include "combat/SourcesAndDestinationManager.h"
#include "combat/Weapon.h"
#include "combat/WeaponSwitch.h"
#include "core/AudioManager.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/core/Runtime.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "match/GameFinishedManager.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/LevelDesigner.h"
#include "match/UIManagerGameplay.h"
#include "missions/SafeGuardLevel.h"

engine::Ref<PlayerDeadManager> PlayerDeadManager::Instance;

namespace {
const bool registered = engine::ProcessStatics::Register([] {
  PlayerDeadManager::Instance = nullptr;
  // Saved and restored over each death here.
  AutoShootManager::ToShoot = false;
});

MonsterController* UserSoldier(GameManager* match) {
  return match && match->Player ? match->Player->GetComponent<MonsterController>() : nullptr;
}

// Null when the switcher, the gun object or its Weapon component is absent; both callers then
// treat the user as not aiming.
Ostrel::Weapon* CurrentGun() {
  auto* weapons = WeaponSwitch::GetInstance();
  engine::GameObject* gun = weapons ? weapons->GetCurrentWeaponObject() : nullptr;
  return gun ? gun->GetComponent<Ostrel::Weapon>() : nullptr;
}

void SetPointer(bool show) {
  PointerImageManager::SetPointerImage(show);
}
}  // namespace

PlayerDeadManager* PlayerDeadManager::GetInstance() {
  return engine::CachedInstance(Instance);
}

void PlayerDeadManager::PlayerDead() {
  auto* match = GameManager::GetInstance();
  Ostrel::Weapon* gun = CurrentGun();
  // Comes before RecordState, so the recorder sees the controls as Aim() leaves them and not as
  // they stood in the scope.
  if (match && match->_currentWeapon == Constants::WeaponTypeSniper && gun && gun->IsAiming())
    if (auto* body = PlayerBoyController::GetInstance()) body->Aim();

  // Has to run before ObjectsList is hidden below. Recorded afterwards, the buttons would be noted
  // as hidden and the respawn would bring them back hidden.
  auto* recorder = engine::FindObjectOfType<ControlButtonsStateRecorder>();
  if (recorder) recorder->RecordState();
  SetPointer(false);
  auto* controller = Ostrel::FPSController::GetInstance();
  if (controller && controller->CameraShakeWalkingAnimator) {
    controller->CameraShakeWalkingAnimator->SetBool("Walking", false);
    controller->CameraShakeWalkingAnimator->SetBool("Running", false);
  }
  if (auto* marks = ShowBulletDirection::GetInstance()) marks->UserPlayerDead();
  if (auto* health = PlayersHealthManager::GetInstance()) health->SetHeavyBreathing(false);
  if (auto* touch = JoyStickTouchManager::GetInstance()) touch->ResetTheJoystickAndViewDrag();
  if (auto* shake = CameraShakeScriptTorvik::GetInstance()) shake->StopShakingCamera();
  if (auto* audio = AudioManager::GetInstance()) audio->PlayDeadGruntSound(audio->Grunt.get());

  if (DeadBlackOutImage) DeadBlackOutImage->gameObject()->SetActive(true);
  if (CameraAnimator) CameraAnimator->SetBool("Dead", true);
  if (MonsterController* user = UserSoldier(match)) {
    user->SetDead(true);
    user->SetEnabled(false);
  }
  // Saved before it is cleared: in the other order the saved value would be false and
  // auto-shooting would stay off after the respawn. A second death without a revive between would
  // likewise save false.
  _initToshootState = AutoShootManager::ToShoot;
  AutoShootManager::ToShoot = false;
  for (auto& g : ObjectsList)
    if (g) g->SetActive(false);
  // PlayersHealthManager::UseHealthKitPressed reads this flag and refuses a kit while it is set.
  if (match) match->IsUserDead = true;
  if (controller) controller->DefaultVelocity = glm::vec3(0.f);

  // The campaign schedules no respawn here. Otherwise the countdown text and the revive get the
  // same delay, so the text runs out at about the moment the user returns.
  if (GameModeManager::GameMode == Constants::GameModeCampaign) {
    CallLifeFinished();
  } else {
    if (auto* countdown = RespawnTimeShower::GetInstance()) countdown->PlayerDead(kRespawnDelay);
    Invoke("RevivePlayer", kRespawnDelay);
  }
}

void PlayerDeadManager::CallLifeFinished() {
  StartCoroutine(LifeFinishedAfterDelay());
}

// The finish manager is looked up after the wait, not before it, so no pointer is held across the
// 3 seconds.
engine::Coroutine PlayerDeadManager::LifeFinishedAfterDelay() {
  co_await engine::WaitForSeconds{kLifeFinishedDelay};
  if (auto* end = GameFinishedManager::GetInstance()) end->LifeFinished();
}

// Runs kRespawnDelay after the death. If the match ended meanwhile it returns at once and leaves
// the death state as it is: IsUserDead stays true and auto-shooting stays off.
void PlayerDeadManager::RevivePlayer() {
  auto* match = GameManager::GetInstance();
  if (match && match->IsGameFinished) return;

  Ostrel::Weapon* gun = CurrentGun();
  // With a gun that is still aiming the pointer stays hidden.
  if (!(gun && gun->IsAiming())) SetPointer(true);
  if (DeadBlackOutImage) DeadBlackOutImage->gameObject()->SetActive(false);
  // glm::quat takes w first, so this is the identity: the holder loses whatever tilt it had.
  if (MainCameraHolder)
    MainCameraHolder->transform()->SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
  if (SoldierToShowDead) SoldierToShowDead->SetActive(false);
  if (WeaponHolderCamera) WeaponHolderCamera->SetActive(true);
  auto* controller = Ostrel::FPSController::GetInstance();
  if (controller) controller->SetEnabled(true);
  if (CameraAnimator) CameraAnimator->SetBool("Dead", false);

  SourceAndDestinationCoordinates* point = nullptr;
  if (auto* routes = SourcesAndDestinationManager::GetInstance()) {
    point = routes->NextRevivePointForPlayer();
    // The point is marked as used in whatever mode asks for it, although only the 4vs4 branch
    // below places the body there.
    if (point) point->SetIsUsed(Constants::PlayersTeam, true);
  }
  if (auto* health = PlayersHealthManager::GetInstance()) health->SetHeavyBreathing(false);
  if (auto* audio = AudioManager::GetInstance()) audio->PlaySoundClip(audio->GameStartSound);

  MonsterController* user = UserSoldier(match);
  engine::GameObject* body = match && match->Player ? match->Player.get() : nullptr;
  if (body) {
    engine::Transform* t = body->transform();
    auto* guard = SafeGuardLevel::GetInstance();
    // Three cases: a guard level returns the user to the fixed start with its rotation, a team
    // match uses one end of the route point, and the rest stay where they fell. The last two set
    // the position only, so the body keeps the way it faced.
    if (GameModeManager::GameMode == Constants::GameModeCampaign &&
        LevelDesigner::CurrentLevelType == LevelDesigner::SafeGuardMode && guard &&
        guard->InitialPlayersPosition) {
      t->SetPositionAndRotation(guard->InitialPlayersPosition->transform()->position(),
                                guard->InitialPlayersPosition->transform()->rotation());
    } else if (GameModeManager::GameMode == Constants::GameMode4vs4 && point) {
      // The upper bound is exclusive, so Range gives 0 or 1 and each end of the route is equally
      // likely. The body is placed one unit above the chosen end.
      const bool ownSide = engine::Random::Range(0, 2) == 0;
      t->SetPosition(point->GetSource(ownSide ? Constants::PlayersTeam : Constants::OpponentsTeam) +
                     glm::vec3(0.f, 1.f, 0.f));
    } else {
      // No route point (or not a team match): back where the user fell.
      t->SetPosition(t->position() + glm::vec3(0.f, 1.f, 0.f));
    }
  }
  // The reverse of the order at death, where the dead flag is set first and the component is
  // disabled after it.
  if (user) {
    user->SetEnabled(true);
    user->SetDead(false);
  }
  if (match) match->IsUserDead = false;
  if (auto* hud = UIManagerGameplay::GetInstance()) {
    if (hud->AimButton)
      hud->AimButton->gameObject()->SetActive(match &&
                                              match->_currentWeapon == Constants::WeaponTypeSniper);
    hud->RevivePlayerForTheFirstTime();
  }
  if (auto* health = PlayersHealthManager::GetInstance()) health->RefillAtEndOfFrame();
  if (auto* recorder = engine::FindObjectOfType<ControlButtonsStateRecorder>())
    recorder->RestoreButtonsState();
  SetToShootVal();
  if (match && match->CurrentWeaponGameObject)
    if (auto* ammo = match->CurrentWeaponGameObject->GetComponent<AmmoManager>())
      ammo->ResetAmmoCountAfterRevive();
}

// Puts back what PlayerDead saved. Before a first death that is the member's default, false, so an
// early call turns auto-shooting off.
void PlayerDeadManager::SetToShootVal() {
  AutoShootManager::ToShoot = _initToshootState;
}

const engine::MethodTable* PlayerDeadManager::Methods() const {
  // Invoke in PlayerDead names the method by this string, so the two spellings must stay the same
  // or the respawn is not found.
  static const engine::MethodTable table =
      engine::MethodTable().Add("RevivePlayer", &PlayerDeadManager::RevivePlayer);
  return &table;
}
