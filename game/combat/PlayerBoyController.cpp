/*
 * Connects the player's controls to the gun in hand and handles the body's jumping, scope view and
 * hit feedback. Button actions arrive by name through Methods, look up the current gun at the
 * moment of the press and pass the work to its components. Longer effects such as landing, the
 * shooting lock and the camera shake run as coroutines. Several of these share static switches
 * with other systems, such as AutoShootManager::ToShoot and FootstepSound::PlayFootstepSound, so
 * whatever turns one off relies on a coroutine here to turn it back on.
 */
#include "combat/PlayerBoyController.h"

#include "combat/AmmoManager.h"
#include "combat/AutoShootManager.h"
#include "combat/FPSController.h"
#include "combat/FootstepSound.h"
#include "combat/JoyStickTouchManager.h"
#include "combat/PlayerDeadManager.h"
#include "combat/PointerImageManager.h"
#include "combat/Weapon.h"
#include "combat/WeaponAnimationManager.h"
#include "combat/WeaponSwitch.h"
#include "core/AudioManager.h"
#include "core/Constants.h"
#include "core/RemoteValueFetch.h"
#include "engine/Engine.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/AudioSource.h"
#include "engine/presentation/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/LevelDesigner.h"
#include "match/LevelDetailsForCampaign.h"
#include "match/PostProcessingEffect.h"
#include "match/RainAndSnowModeManagerGameStarter.h"
#include "match/UIManagerGameplay.h"
#include "match/VoiceOverManager.h"
#include "missions/SniperFirstLevelTutorials.h"

engine::Ref<PlayerBoyController> PlayerBoyController::Instance;

namespace {
// Clears the static reference with the other process statics, so a new session does not start out
// holding the previous body.
const bool registered =
    engine::ProcessStatics::Register([] { PlayerBoyController::Instance = nullptr; });

constexpr float kBetterJumpFactor = 3.9f;
// Ten steps of 0.08 s make a shake of about 0.8 s.
constexpr int kHurtSteps = 10;
constexpr float kHurtStepSeconds = 0.08f;
constexpr float kScopeSensitivity = 0.1f;
// Outside the campaign the zoom slider opens at its maximum divided by 1.5, so a maximum of 60
// gives 40; the campaign's sniper levels open at half, 30.
constexpr float kTeamZoomDivisor = 1.5f;

bool IsCampaign() {
  return GameModeManager::GameMode == Constants::GameModeCampaign;
}

// The gun in hand and its parts; null members when there is none.
struct InHand {
  engine::GameObject* gun = nullptr;
  Ostrel::Weapon* weapon = nullptr;
  const Ostrel::WeaponSettingSO* settings = nullptr;
};

// Each link is looked up only if the one before it exists, so a non-null `settings` implies a
// non-null `weapon`, and that implies a non-null `gun`. Callers can therefore test just the last
// one they need.
InHand CurrentGun() {
  InHand h;
  auto* weapons = WeaponSwitch::GetInstance();
  h.gun = weapons ? weapons->GetCurrentWeaponObject() : nullptr;
  h.weapon = h.gun ? h.gun->GetComponent<Ostrel::Weapon>() : nullptr;
  h.settings = h.weapon ? h.weapon->weaponSetting.get() : nullptr;
  return h;
}

void SetShootButtonShown(PlayerBoyController& body, bool shown) {
  if (body.ShootButton) body.ShootButton->gameObject()->SetActive(shown);
}

void SetWeaponCamera(bool on) {
  GameManager* game = GameManager::GetInstance();
  if (game && game->WeaponCamera) game->WeaponCamera->SetEnabled(on);
}

void SetPointer(bool on) {
  PointerImageManager::SetPointerImage(on);
}
}  // namespace

PlayerBoyController* PlayerBoyController::GetInstance() {
  return engine::CachedInstance(Instance);
}

const engine::MethodTable* PlayerBoyController::Methods() const {
  // Built once and shared by all instances. The strings are the keys callers use, so they must
  // stay the same if a method is renamed.
  static const engine::MethodTable table =
      engine::MethodTable()
          .Add("ShootPressed", &PlayerBoyController::ShootPressed)
          .Add("Aim", &PlayerBoyController::Aim)
          .Add("ReloadGun", &PlayerBoyController::ReloadGun)
          .Add("ThrowGrenade", &PlayerBoyController::ThrowGrenade)
          .Add("Jump", &PlayerBoyController::Jump);
  return &table;
}

void PlayerBoyController::Start() {
  _DestnPos.y = 0.f;
  // The screen blood's copies are made with the match, hidden, so no hit makes one.
  _screenBloodCopies.reserve(static_cast<std::size_t>(kScreenBloodCopies));
  if (ScreenBloodImage && BloodShowingCanvas)
    while (_screenBloodCopies.size() < static_cast<std::size_t>(kScreenBloodCopies)) {
      // Instantiated under the canvas and hidden at once; PlayerHit later shows a copy by
      // activating it.
      engine::GameObject* copy = engine::Instantiate(ScreenBloodImage, BloodShowingCanvas.get());
      copy->SetActive(false);
      _screenBloodCopies.emplace_back(copy);
    }
  // The camera's rest position, which Hurt uses as the base for its shake.
  if (MainCamera) _initCameraPos = MainCamera->transform()->localPosition();
  _thisAudiosource = GetComponent<engine::AudioSource>();
  _thisrigidbody = GetComponent<engine::Rigidbody>();
  if (auto* capsule = GetComponent<engine::Collider>())
    distanceToGround = 2.f * capsule->bounds().extents.y;
  // Campaign sniper levels begin without the shoot button; EnterScope and LeaveScope show and hide
  // it from then on.
  if (IsCampaign() && LevelDesigner::CurrentLevelType == "SniperMode")
    SetShootButtonShown(*this, false);
  ShowGrenadeCount();
}

void PlayerBoyController::ShowGrenadeCount() {
  // Three grenades read as "X3". The count is static, so this has to be called after a change to
  // it for the label to follow.
  if (GrenadeNumber) GrenadeNumber->text = "X" + std::to_string(RemoteValueFetch::GrenadesNumber);
}

// The custom value replaces the engine's gravity for the body.
void PlayerBoyController::FixedUpdate() {
  if (!_thisrigidbody) return;
  glm::vec3 v = _thisrigidbody->velocity();
  float step = engine::Time::fixedDeltaTime;
  // Cancels the gravity the engine adds in the same step and puts the custom one in its place.
  // With engine gravity -10, custom -20 and a step of 0.02, this adds 0.2 - 0.4 = -0.2; the
  // engine's own -0.2 brings the total to -0.4, which is -20 times 0.02.
  v.y = v.y - engine::Physics::gravity.y * step + CustomGravityForPlayer * step;
  _thisrigidbody->SetVelocity(v);
}

void PlayerBoyController::Update() {
  if (!_thisrigidbody) return;
  // A sleeping body is skipped by the simulation, so it is woken each frame; the zero force that
  // follows adds no motion.
  _thisrigidbody->WakeUp();
  _thisrigidbody->AddForce(glm::vec3(0.f));
}

void PlayerBoyController::ShootPressed() {
  if (ShootButton) {
    if (auto* animator = ShootButton->GetComponent<engine::Animator>()) animator->SetEnabled(false);
    engine::Transform* t = ShootButton->transform();
    // Index 1 is the second child, so the button needs at least two children before it can be
    // hidden.
    if (t->childCount() > 1) t->GetChild(1)->gameObject()->SetActive(false);
  }
  Shoot(true);
}

void PlayerBoyController::Shoot(bool isFromShootButton) {
  GameManager* game = GameManager::GetInstance();
  // The flamethrower does not fire through this path; the press ends here.
  if (game && game->_currentWeapon == Constants::FlameThrower) return;
  if (Ostrel::Weapon* weapon = CurrentGun().weapon) weapon->Fire(isFromShootButton);
}

void PlayerBoyController::ReloadGun() {
  GameManager* game = GameManager::GetInstance();
  // Takes the gun from GameManager rather than from WeaponSwitch as CurrentGun does, so a weapon
  // change has to keep the two in step.
  engine::GameObject* gun = game ? game->CurrentWeaponGameObject.get() : nullptr;
  if (auto* ammo = gun ? gun->GetComponent<AmmoManager>() : nullptr) ammo->Reload();
}

// Guns without a scope only raise or lower their sights; guns with one also switch the whole view
// through EnterScope and LeaveScope. Without a weapon or its settings the press does nothing.
void PlayerBoyController::Aim() {
  InHand h = CurrentGun();
  if (!h.weapon || !h.settings) return;
  auto play = [this](const std::shared_ptr<engine::AudioClip>& clip, float volume) {
    if (_thisAudiosource && clip) _thisAudiosource->PlayOneShot(clip, volume);
  };
  if (!h.settings->canUseScope) {
    if (!h.settings->CanAim) return;
    h.weapon->AimButtonPressed();
    auto* anim = h.gun->GetComponentInChildren<Zelkora::FPS::Weapons::WeaponAnimationManager>(true);
    // The animation manager's answer decides which sound plays; a gun without one falls back on
    // the weapon's own flag.
    bool aiming = anim ? anim->Aim() : h.weapon->_isAiming;
    aiming ? play(ZoomInAudio, 0.8f) : play(ZoomOutAudio, 1.f);
    return;
  }
  // Must come before _isAiming is read, since the branch below acts on the state this press leaves
  // behind.
  h.weapon->AimButtonPressed();
  bool sniper = h.settings->weaponType == Ostrel::WeaponType::SniperGun;
  if (!h.weapon->_isAiming) {
    play(ZoomOutAudio, 0.8f);
    LeaveScope(IsCampaign() && sniper);
    return;
  }
  play(ZoomInAudio, 0.8f);
  EnterScope(sniper);
}

// Undoes EnterScope. The sniper-level extras, which are the breathing sound, the shoot button and
// the zoom guide, are undone only when `campaignSniper` is set; the rest is restored on every
// exit.
void PlayerBoyController::LeaveScope(bool campaignSniper) {
  if (PostProcessingForGreenScope)
    PostProcessingForGreenScope->GreenScopeColor = {1.f, 1.f, 1.f, 1.f};
  auto* dead = PlayerDeadManager::GetInstance();
  // Returns the grenade button to the state EnterScope saved, so a button that was already hidden
  // stays hidden.
  if (dead && dead->GrenadeButton) dead->GrenadeButton->SetActive(_initGrenadeSetActive);
  if (campaignSniper) {
    auto* audio = AudioManager::GetInstance();
    if (audio && audio->HeavyBreath) audio->HeavyBreath->Stop();
    SetShootButtonShown(*this, false);
    auto* hud = UIManagerGameplay::GetInstance();
    if (hud && hud->SniperZoomInSliderGuide) hud->SniperZoomInSliderGuide->SetActive(false);
  }
  SetWeaponCamera(true);
  SetPointer(true);
  Ostrel::FPSController::ISSniperAiming = false;
}

// Switches to the scope view in one of two ways: campaign sniper levels set up zoom, breathing,
// tutorial and night colour, while other modes with a sniper gun show the shoot button and start
// the HUD's sniper zoom. Any other case only hides the grenade button, weapon camera and pointer.
void PlayerBoyController::EnterScope(bool sniper) {
  auto* dead = PlayerDeadManager::GetInstance();
  if (dead && dead->GrenadeButton) {
    // Saved before hiding. Entries must alternate with LeaveScope, because a second entry in a row
    // would save the hidden state and the button would not come back.
    _initGrenadeSetActive = dead->GrenadeButton->activeSelf();
    dead->GrenadeButton->SetActive(false);
  }
  auto* hud = UIManagerGameplay::GetInstance();
  engine::Slider* zoom = hud ? hud->SniperZoomSlider.get() : nullptr;
  LevelDetailsForCampaign* level = LevelDesigner::CurrentLevelDetails.get();
  if (IsCampaign()) {
    if (LevelDesigner::CurrentLevelType == "SniperMode") {
      if (zoom) zoom->SetValue(zoom->maxValue() / 2.f);
      auto* audio = AudioManager::GetInstance();
      // Null when there is no AudioManager, so a non-null `breath` also guarantees that `audio`
      // can be read below.
      engine::AudioSource* breath = audio ? audio->HeavyBreath.get() : nullptr;
      bool night = level && level->IsNightMode;
      if (breath) {
        breath->clip = audio->SniperHeavyBreath;
        // Rain, snow or a night level replaces the breathing with a heartbeat. The clip is chosen
        // before Play further down, so the right one starts.
        if (RainAndSnowModeManagerGameStarter::IsRainMode ||
            RainAndSnowModeManagerGameStarter::IsSnowMode || night)
          breath->clip = audio->HeartBeatClip;
      }
      if (level && level->PlayTutorial && hud && hud->SniperZoomInSliderGuide)
        hud->SniperZoomInSliderGuide->SetActive(true);
      // On the first level of a type the tutorial is told of the press instead, and neither the
      // sensitivity nor the shoot button is changed here.
      if (level && level->IsFirstLevelOfThisType) {
        if (auto* tutorial = engine::FindObjectOfType<SniperFirstLevelTutorials>())
          tutorial->TutorialModeAimPressed();
      } else {
        if (auto* touch = JoyStickTouchManager::GetInstance())
          touch->_sniperZoomSensitivity = kScopeSensitivity;
        SetShootButtonShown(*this, true);
      }
      if (breath) {
        breath->volume = 1.f;
        breath->Play();
      }
      if (night && PostProcessingForGreenScope) {
        PostProcessingForGreenScope->SetEnabled(true);
        PostProcessingForGreenScope->GreenScopeColor = ScopeGreenColor;
      }
    }
  } else if (sniper) {
    SetShootButtonShown(*this, true);
    if (zoom) zoom->SetValue(zoom->maxValue() / kTeamZoomDivisor);
    if (hud) hud->SniperZoom();
    // Set only in this branch; LeaveScope clears it whichever way the scope was entered.
    Ostrel::FPSController::ISSniperAiming = true;
  }
  // The weapon camera is turned off so the gun model is not drawn over the scope view; LeaveScope
  // turns it back on.
  SetWeaponCamera(false);
  SetPointer(false);
}

// The checks come first, so a press with no grenades or no gun changes nothing. After them the
// throw is started, announced and counted.
void PlayerBoyController::ThrowGrenade() {
  if (RemoteValueFetch::GrenadesNumber <= 0) return;
  // No gun in hand (before the first switch): nothing could throw, so nothing is spent.
  InHand h = CurrentGun();
  if (!h.gun) return;
  if (auto* anim =
          h.gun->GetComponentInChildren<Zelkora::FPS::Weapons::WeaponAnimationManager>(true))
    anim->ThrowGrenadeTrigger();
  auto* weapons = WeaponSwitch::GetInstance();
  if (weapons) weapons->GrenadeThrow();
  if (auto* voice = VoiceOverManager::GetInstance()) voice->PlayVoiceOverSound(kFireInTheHole);
  if (weapons && weapons->GrenadeThrowButton)
    if (auto* animator = weapons->GrenadeThrowButton->GetComponent<engine::Animator>())
      animator->SetEnabled(false);
  // One grenade is spent per accepted press, then the label is redrawn: from 3 left to "X2".
  RemoteValueFetch::GrenadesNumber -= 1;
  ShowGrenadeCount();
}

bool PlayerBoyController::Grounded() const {
  // Without a body the answer is false, which is why Jump can use _thisrigidbody after this check
  // without testing it again.
  if (!_thisrigidbody) return false;
  return engine::Physics::Raycast(_thisrigidbody->position(), -transform()->up(), distanceToGround);
}

void PlayerBoyController::Jump() {
  if (!Grounded()) return;
  // Set before the speed is worked out, because the square root below reads it.
  CustomGravityForPlayer = kJumpGravity;
  IsJumping = true;
  if (auto* audio = AudioManager::GetInstance()) audio->PlaySoundClip(audio->JumpSound);
  Ostrel::FootstepSound::PlayFootstepSound = false;
  glm::vec3 v = _thisrigidbody->velocity();
  // Launch speed for a rise of JumpDistance, from v = sqrt(-2gh): gravity -20 and a distance of 2
  // give sqrt(80), about 8.9. The gravity must be negative and the distance positive, or the root
  // is not a number.
  v.y += std::sqrt(-2.f * CustomGravityForPlayer * JumpDistance);
  _thisrigidbody->SetVelocity(v);
  StartCoroutine(JumpStarted());
}

engine::Coroutine PlayerBoyController::JumpStarted() {
  // Right after take-off the ground ray still hits, so without this wait the loop would end at
  // once and count the jump as landed.
  co_await engine::WaitForSeconds{kLandingGrace};
  while (!Grounded()) co_await engine::NextFrame{};
  AutoShootManager::ToShoot = true;
  Ostrel::FootstepSound::PlayFootstepSound = true;
  IsJumping = false;
  // The jump's own gravity lasts until here, which keeps the arc consistent with the speed
  // computed in Jump.
  CustomGravityForPlayer = kLandedGravity;
}

// Blocks both ways of shooting, the button and automatic fire, and leaves it to ShootingLock to
// release them after kShootLockSeconds.
void PlayerBoyController::DisableShooting() {
  if (ShootButton) ShootButton->interactable = false;
  AutoShootManager::ToShoot = false;
  StartCoroutine(ShootingLock());
}

engine::Coroutine PlayerBoyController::ShootingLock() {
  co_await engine::WaitForSeconds{kShootLockSeconds};
  if (ShootButton) ShootButton->interactable = true;
  AutoShootManager::ToShoot = true;
  // The lock's end also restores footsteps and clears the jump flag, but leaves the custom gravity
  // to JumpStarted.
  Ostrel::FootstepSound::PlayFootstepSound = true;
  IsJumping = false;
}

// Shows one blood copy per hit, choosing a hidden one first, then a new one if some were
// destroyed, and last the faintest one showing. The number of copies therefore never exceeds
// kScreenBloodCopies, however fast the hits come.
void PlayerBoyController::PlayerHit(float /*val*/) {
  if (!ScreenBloodImage || !BloodShowingCanvas) return;
  // Drops references to destroyed copies first, since the loops below use each entry without a
  // null check.
  std::erase_if(_screenBloodCopies, [](const engine::Ref<engine::GameObject>& c) { return !c; });
  engine::GameObject* blood = nullptr;
  for (auto& copy : _screenBloodCopies)
    if (!copy->activeSelf()) {
      blood = copy.get();
      break;
    }
  if (!blood && _screenBloodCopies.size() < static_cast<std::size_t>(kScreenBloodCopies)) {
    blood = engine::Instantiate(ScreenBloodImage, BloodShowingCanvas.get());
    _screenBloodCopies.emplace_back(blood);
  }
  if (!blood) {
    // Every copy is showing: the faintest, the oldest, starts its fade again.
    float faintest = 2.f;
    for (auto& copy : _screenBloodCopies) {
      auto* image = copy->GetComponent<engine::Image>();
      // A copy without an Image counts as fully faded. With alphas of 0.7, 0.2 and 0.5 the second
      // copy is chosen; on a tie the earlier one wins.
      const float alpha = image ? image->color.a : 0.f;
      if (alpha < faintest) {
        faintest = alpha;
        blood = copy.get();
      }
    }
    // Activating an object that is already active has no effect, so it is switched off first for
    // the line below to count as a new enable.
    blood->SetActive(false);
  }
  blood->SetActive(true);
}

void PlayerBoyController::EnemyHitCursor() {
  // Starting at time 0 lets quick hits in a row each show the cursor from its first frame.
  if (ShootCursorAnimator) ShootCursorAnimator->Play("Shooting_Cursor", -1, 0.f);
}

void PlayerBoyController::EnemyDeadCursor() {
  if (ShootCursorAnimator) ShootCursorAnimator->Play("Enemy_Dead_Cursor", -1, 0.f);
}

void PlayerBoyController::PlayerHurt() {
  StartCoroutine(Hurt());
}

engine::Coroutine PlayerBoyController::Hurt() {
  for (int i = 0; i < kHurtSteps; ++i) {
    // Each step offsets x from the saved rest position and not from the current one, so the shake
    // does not drift, even when two hurts overlap.
    if (MainCamera)
      MainCamera->transform()->SetLocalPosition(
          {_initCameraPos.x + static_cast<float>(engine::Random::Range(0, 2)), _initCameraPos.y,
           0.f});
    co_await engine::WaitForSeconds{kHurtStepSeconds};
  }
}

void PlayerBoyController::BetterJump() {
  StartCoroutine(BetterJumpSteps());
}

engine::Coroutine PlayerBoyController::BetterJumpSteps() {
  // Gives the jump a frame to take effect; a body still at rest would have zero vertical speed and
  // end the loop at once.
  co_await engine::NextFrame{};
  // Runs until the vertical speed is exactly zero or the body is gone.
  while (_thisrigidbody && _thisrigidbody->velocity().y != 0.f) {
    glm::vec3 v = _thisrigidbody->velocity();
    // Adds 3.9 times the engine's gravity on top of the usual pull: at -10 and a frame of 0.02 s,
    // vertical speed changes by -0.78, which makes the rise shorter and the fall faster.
    _thisrigidbody->SetVelocity(v + kBetterJumpFactor * engine::Physics::gravity *
                                        engine::Time::deltaTime);
    co_await engine::NextFrame{};
  }
}
