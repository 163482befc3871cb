#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/presentation/Color.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Button;
class Camera;
class GameObject;
class Rigidbody;
class Text;
class Transform;
}  // namespace engine
class PostProcessingEffect;

// The facade the on-screen buttons and the other match classes call: shoot, aim or scope,
// reload, grenade, jump; the player's own jump gravity, the screen blood, the crosshair marks
// and the short shooting lock after a gun switch.
class PlayerBoyController : public engine::Component {
 public:
  static constexpr float kJumpGravity = -30.f;
  static constexpr float kLandedGravity = -9.8f;
  static constexpr float kShootLockSeconds = 1.5f;
  static constexpr float kLandingGrace = 0.1f;
  static constexpr int kFireInTheHole = 7;
  // The screen-blood copies a hit may show at once; beyond them the faintest starts over.
  static constexpr int kScreenBloodCopies = 4;

  static engine::Ref<PlayerBoyController> Instance;
  static PlayerBoyController* GetInstance();

  glm::vec3 _DestnPos{0.f};
  glm::vec2 DefaultVelocity{0.f};
  engine::Ref<engine::Button> ShootButton;
  engine::Ref<engine::Camera> MainCamera;
  glm::vec3 _initCameraPos{0.f};
  engine::Ref<engine::Animator> weaponHolderAnimator;
  engine::Ref<engine::Animator> LeanControllerAnimator;
  engine::Ref<engine::Button> JumpButton;
  float CustomGravityForPlayer = kLandedGravity;
  float JumpDistance = 1.f;
  engine::Ref<engine::Text> GrenadeNumber;
  engine::Ref<engine::Rigidbody> _thisrigidbody;
  bool SittingToReload = false;
  bool _initGrenadeSetActive = false;
  engine::Ref<engine::Transform> BloodShowingCanvas;
  engine::Prefab ScreenBloodImage;
  // The copies, made hidden when the body starts (or on the first hits when the template comes
  // later); a faded copy hides itself and the next hit shows it again.
  std::vector<engine::Ref<engine::GameObject>> _screenBloodCopies;
  bool IsJumping = false;
  engine::Ref<engine::AudioSource> _thisAudiosource;
  std::shared_ptr<engine::AudioClip> ZoomInAudio, ZoomOutAudio;
  engine::Ref<PostProcessingEffect> PostProcessingForGreenScope;
  engine::Color ScopeGreenColor{0.f, 1.f, 0.f, 1.f};
  float distanceToGround = 0.f;
  engine::Ref<engine::Animator> ShootCursorAnimator;

  void Start() override;
  void FixedUpdate() override;
  void Update() override;

  void ShootPressed();
  void Shoot(bool isFromShootButton);
  void Aim();
  void ReloadGun();
  void ThrowGrenade();
  void Jump();
  void DisableShooting();
  void PlayerHit(float val);
  void EnemyHitCursor();
  void EnemyDeadCursor();
  void PlayerHurt();
  void BetterJump();
  void Crouch() {}
  void GrenadeButtonPressed() {}

  const engine::MethodTable* Methods() const override;

 private:
  bool Grounded() const;
  void ShowGrenadeCount();
  void LeaveScope(bool campaignSniper);
  void EnterScope(bool sniper);
  engine::Coroutine ShootingLock();
  engine::Coroutine JumpStarted();
  engine::Coroutine Hurt();
  engine::Coroutine BetterJumpSteps();
};
