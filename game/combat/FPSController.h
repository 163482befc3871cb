#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/core/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class Animator;
class CapsuleCollider;
class Image;
class Rigidbody;
class Transform;
}  // namespace engine
class InputManager;
namespace Zelkora::FPS::Weapons {
class WeaponAnimationManager;
}

namespace Ostrel {

// Walks the user's body over the ground each physics step from the virtual joystick, slides it
// along what it meets, measures its speed and drives the walk pose of the gun in hand.
class FPSController : public engine::Component {
 public:
  static constexpr std::string_view Walking = "Walking";
  // Every layer but 2 (rays skip it) and 23 (obstacle rays skip it).
  static constexpr std::uint32_t kObstacleMask = 0xFF7FFFFBu;
  static constexpr std::uint32_t kGroundSlideMask = 0xFF7FFFFFu;
  static constexpr float kObstacleRay = 0.6f;
  static constexpr float kSlideRay = 0.7f;
  static constexpr float kWeightAtMapSpeed = 1.3f;
  static constexpr float kRunKitSpeed = 11.f;

  static engine::Ref<FPSController> Instance;
  static FPSController* GetInstance();
  static bool ISSniperAiming;

  float moveSpeed = 1.f;
  float crouchSpeed = 0.4f;
  float runSpeedMultiplier = 2.f;
  float jumpForce = 4.f;
  float crouchHeight = 0.5f;
  bool crouch = false;
  glm::vec2 clampInDegrees{360.f, 180.f};
  bool lockCursor = false;
  glm::vec2 sensitivity{0.5f, 0.5f};
  glm::vec2 smoothing{3.f, 3.f};
  glm::vec2 targetDirection{0.f};
  engine::Ref<engine::Rigidbody> controllerRigidbody;
  engine::Ref<engine::CapsuleCollider> controllerCollider;
  engine::Ref<engine::Transform> camHolder;
  float moveSpeedLocal = 0.f;
  float _weaponWeight = 0.f;
  glm::vec2 _mouseAbsolute{0.f}, _smoothMouse{0.f};
  float distanceToGround = 0.f;
  engine::Ref<engine::Animator> CameraShakeWalkingAnimator, PointerAnimator, CurrentWeaponsAnimator;
  bool isClimbing = false;
  float inAirTime = 0.f;
  bool mouseLookEnabled = true;
  glm::vec3 previousPos{0.f};
  glm::vec3 dirVector{0.f};
  bool IsRunning = false;
  engine::Ref<engine::Image> RunButtonBorder;
  int _moveSpeedRun = 0;
  int _moveSpeedWalk = 0;
  float PlayersHealthCondition = 1.f;
  bool _isEditorMoving = false;
  engine::Ref<engine::Transform> PlayersWalkingRaycastInitPosition;
  engine::Ray _playerWalkingray;
  engine::RaycastHit _playerWalkinghit;
  engine::Ref<InputManager> inputManager;
  float _myVelocity = 0.f;
  engine::CoroutineHandle SetShootingBoolCoroutine;
  bool _isPlayerMovable = true;
  bool IsPlayerWalking = true;
  engine::Ref<Zelkora::FPS::Weapons::WeaponAnimationManager> NewWeaponsAnimationManager;
  glm::vec2 DefaultVelocity{0.f};
  engine::Ref<engine::Animator> GunsPointerAnimator;
  glm::vec3 _forwardRelativeToGround{0.f};
  glm::vec3 _rightRelativeToGround{0.f};
  glm::vec2 inputvector{0.f};
  // The obstacle and slide ray masks (the rig sets them from its layers).
  std::uint32_t ObstacleMask = kObstacleMask;
  std::uint32_t SlideMask = kGroundSlideMask;

  void Start() override;
  void FixedUpdate() override;
  void Update() override;

  // The gun factor: weight / 1.3, so weight 1.3 walks at the map's speed.
  void SetWeaponWeight(float weight) { _weaponWeight = weight / kWeightAtMapSpeed; }
  bool isGrounded() const;
  float GetVelocityMagnitude() const { return _myVelocity; }
  void SetDefaultVelocity(glm::vec2 v) { DefaultVelocity = v; }
  void SetShootTrueForAnimation();
  void MOveWithKeyboard(glm::vec2 v);
  void Jump();
  void Run();
  void Crouch();
  void CrouchMobile() { crouch = !crouch; }
  void Landing();
  bool CheckMovement() const;

 private:
  void CharacterMovement();
  void MoveBy(glm::vec2 input);
  void StickToGround(const glm::vec3& move);
  void StandaloneMovement();
  bool MayStep() const;
  engine::Coroutine ForceDown();
  engine::Coroutine SetShootFalse();

  std::string _hitLog;
};

}  // namespace Ostrel
