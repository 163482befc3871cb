/*
 * Moves a rigidbody from a two-dimensional input. In each physics step FixedUpdate asks MayStep,
 * reads the joystick and hands the vector to MoveBy, which keyboard input also reaches. When a ray
 * finds an obstacle, StickToGround leaves a direction along it in _forwardRelativeToGround, which
 * Run reads too. Update passes the input's length to the gun's walk pose and works out _myVelocity
 * from the change in position. Start must come first, as it finds the body and collider and picks
 * the map's speeds.
 */
#include "combat/FPSController.h"

#include "combat/InputManager.h"
#include "combat/JoystickController.h"
#include "combat/PlayerBoyController.h"
#include "combat/WeaponAnimationManager.h"
#include "core/Constants.h"
#include "core/Debugger.h"
#include "engine/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/presentation/Animator.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/LevelDesigner.h"
#include "match/MapPartsManager.h"

namespace Ostrel {

engine::Ref<FPSController> FPSController::Instance;
bool FPSController::ISSniperAiming = false;

namespace {
const bool registered = engine::ProcessStatics::Register([] {
  FPSController::Instance = nullptr;
  FPSController::ISSniperAiming = false;
});

constexpr float kMinInput = 0.00001f;
// The square of kMinInput, so a dot product can be compared without taking a root.
constexpr float kMinInputSq = 1e-10f;
constexpr float kGroundSlack = 0.1f;
constexpr float kRunRay = 0.55f;
constexpr float kHeadroomRay = 1.f;
constexpr float kStandHeight = 1.6f;
constexpr float kShootAnimSeconds = 0.5f;

// The result is not normalised again: a unit vector pitched by 60 degrees keeps half its length.
glm::vec3 Flat(glm::vec3 v) {
  return {v.x, 0.f, v.z};
}
}  // namespace

FPSController* FPSController::GetInstance() {
  return engine::CachedInstance(Instance);
}

void FPSController::Start() {
  controllerRigidbody = GetComponent<engine::Rigidbody>();
  controllerCollider = GetComponent<engine::CapsuleCollider>();
  if (camHolder) {
    glm::vec3 f = camHolder->forward();
    targetDirection = {f.x, f.y};
  }
  // Extents are half sizes, so this is the reach from the collider's centre to its underside.
  if (controllerCollider) distanceToGround = controllerCollider->bounds().extents.y;
  const std::string& map = MapPartsManager::CurrentMap;
  if (map == Constants::IndustrialMap) {
    _moveSpeedRun = 4;
    _moveSpeedWalk = 3;
  } else if (map == Constants::WinterMap) {
    _moveSpeedRun = 6;
    _moveSpeedWalk = 4;
  } else {
    _moveSpeedRun = 5;
    _moveSpeedWalk = 4;
  }
  bool campaign = GameModeManager::GameMode == Constants::GameModeCampaign;
  const std::string& type = LevelDesigner::CurrentLevelType;
  // In these two campaign level types the player holds a fixed position, and MayStep refuses every
  // step.
  _isPlayerMovable = !(campaign && (type == "SniperMode" || type == "safeguardMode"));
  inputManager = engine::FindObjectOfType<InputManager>();
  if (controllerRigidbody) previousPos = controllerRigidbody->position();
}

bool FPSController::MayStep() const {
  GameManager* game = GameManager::GetInstance();
  return _isPlayerMovable && game && !game->IsGameFinished && !game->IsUserDead &&
         game->GamePlayStarted && !GameManager::IsUsingScope;
}

void FPSController::FixedUpdate() {
  if (MayStep()) CharacterMovement();
}

void FPSController::CharacterMovement() {
  if (!IsPlayerWalking) {
    // StandaloneMovement feeds this vector's length to the walk pose, so it is zeroed or the gun
    // would go on walking.
    DefaultVelocity = glm::vec2(0.f);
    return;
  }
  auto* stick = JoystickController::GetInstance();
  DefaultVelocity = stick ? stick->_inputVector : glm::vec2(0.f);
  MoveBy(DefaultVelocity);
}

void FPSController::MOveWithKeyboard(glm::vec2 v) {
  if (!IsPlayerWalking) return;
  float len = glm::length(v);
  // Two keys at once give (1, 1) with length 1.41; scaling it to 1 keeps diagonals from being
  // faster. Shorter vectors keep their length.
  if (len > 1.f) v /= len;
  MoveBy(v);
}

void FPSController::MoveBy(glm::vec2 input) {
  if (!controllerRigidbody || !camHolder) return;
  // Only the horizontal parts steer: a pitched view walks slower forward, as the player sees it.
  glm::vec3 forward = Flat(camHolder->forward());
  glm::vec3 right = Flat(camHolder->right());
  // The input's length sets only the speed, while dirVector below carries only the direction: a
  // stick at 0.5 with a run speed of 5 gives 2.5.
  moveSpeedLocal = glm::length(input) * static_cast<float>(_moveSpeedRun);
  controllerRigidbody->SetUseGravity(true);
  glm::vec3 raw(input.x, 0.f, input.y);
  // A zero vector cannot be normalised, so tiny input becomes no direction at all.
  dirVector = glm::length(raw) > kMinInput ? glm::normalize(raw) : glm::vec3(0.f);
  glm::vec3 move = right * dirVector.x + forward * dirVector.z;
  glm::vec3 origin = PlayersWalkingRaycastInitPosition
                         ? PlayersWalkingRaycastInitPosition->position()
                         : controllerRigidbody->position();
  _playerWalkingray = engine::Ray(origin, move);
  if (glm::dot(input, input) >= kMinInputSq &&
      engine::Physics::Raycast(_playerWalkingray, _playerWalkinghit, kObstacleRay, ObstacleMask)) {
    StickToGround(move);
    if (engine::GameObject* hit = _playerWalkinghit.gameObject()) {
      // One buffer for the line: pushing along a wall logs every step.
      _hitLog.assign("hitting on: ");
      _hitLog += hit->name();
      Debugger::Log(_hitLog);
    }
    // Along an obstacle only the forward part of the input counts: a negative z reverses the
    // slide, and purely sideways input gives none.
    glm::vec3 slide = _forwardRelativeToGround * dirVector.z;
    _playerWalkingray = engine::Ray(origin, slide);
    // The way along the obstacle is blocked as well, as in a corner, so the body stays put for
    // this step.
    if (engine::Physics::Raycast(_playerWalkingray, _playerWalkinghit, kObstacleRay, ObstacleMask))
      return;
    move = slide;
  }
  // At speed 5, a step of 0.02 s and both factors at 1, the scale is 0.1 units. _weaponWeight
  // starts at 0, so the body does not move until SetWeaponWeight has been called.
  float scale =
      moveSpeedLocal * engine::Time::fixedDeltaTime * _weaponWeight * PlayersHealthCondition;
  controllerRigidbody->MovePosition(controllerRigidbody->position() + move * scale);
}

// Turns the normal of the surface ahead by 90 degrees around the vertical axis to get a direction
// along it. If the ray misses, the direction from the last hit stays in force.
void FPSController::StickToGround(const glm::vec3& move) {
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(controllerRigidbody->position(), move, hit, kSlideRay, SlideMask))
    return;
  glm::vec3 n = hit.normal;
  // The side is chosen so that the result points the way the view faces: with both the view's
  // right and the normal at (1, 0, 0), a turn of -90 gives (0, 0, 1).
  float turn = camHolder && glm::dot(camHolder->right(), n) > 0.f ? -90.f : 90.f;
  _forwardRelativeToGround = engine::Quaternion::AngleAxis(turn, glm::vec3(0.f, 1.f, 0.f)) * n;
}

// The ray reaches slightly past the underside: a half height of 0.8 gives 0.9, so small gaps still
// count as standing.
bool FPSController::isGrounded() const {
  if (!controllerRigidbody) return false;
  return engine::Physics::Raycast(controllerRigidbody->position(), glm::vec3(0.f, -1.f, 0.f),
                                  distanceToGround + kGroundSlack);
}

void FPSController::Update() {
  GameManager* game = GameManager::GetInstance();
  if (game && game->GamePlayStarted && !game->IsGamePaused) StandaloneMovement();
  // A frame with no elapsed time is skipped, as it would divide by zero.
  if (controllerRigidbody && engine::Time::deltaTime > 0.f) {
    glm::vec3 pos = controllerRigidbody->position();
    // Measured from the distance really covered, so a body stopped by a wall reads about 0 even
    // with the stick pushed.
    _myVelocity = glm::distance(pos, previousPos) / engine::Time::deltaTime;
    previousPos = pos;
  }
}

void FPSController::StandaloneMovement() {
  GameManager* game = GameManager::GetInstance();
  float speed = glm::length(DefaultVelocity);
  if ((game && game->IsUserDead) || ISSniperAiming) {
    if (NewWeaponsAnimationManager) NewWeaponsAnimationManager->Walk(0.f);
  } else {
    if (NewWeaponsAnimationManager) NewWeaponsAnimationManager->Walk(speed);
    if (PointerAnimator) PointerAnimator->SetBool("Moving", speed > 0.f);
  }
  if (!controllerRigidbody) return;
  auto* body = PlayerBoyController::GetInstance();
  bool jumping = body && body->IsJumping;
  // Rising off the ground without a jump is cancelled by clearing the whole velocity, sideways
  // parts included; a falling body is left alone.
  if (!jumping && !isGrounded() && controllerRigidbody->velocity().y > 0.f)
    controllerRigidbody->SetVelocity(glm::vec3(0.f));
  if (controllerRigidbody->isKinematic()) controllerRigidbody->SetIsKinematic(false);
}

void FPSController::SetShootTrueForAnimation() {
  if (SetShootingBoolCoroutine) StopCoroutine(SetShootingBoolCoroutine);
  SetShootingBoolCoroutine = StartCoroutine(SetShootFalse());
}

engine::Coroutine FPSController::SetShootFalse() {
  co_await engine::WaitForSeconds{kShootAnimSeconds};
}

void FPSController::Jump() {
  if (!isGrounded() || !controllerRigidbody) return;
  controllerRigidbody->AddForce(transform()->up() * jumpForce, engine::ForceMode::VelocityChange);
  StartCoroutine(ForceDown());
}

// Waits out the rise, then adds the same speed downwards so the fall is quicker. A velocity of
// exactly 0 still counts as rising, and the body is tested again because it may be gone after a
// wait.
engine::Coroutine FPSController::ForceDown() {
  while (controllerRigidbody && controllerRigidbody->velocity().y >= 0.f)
    co_await engine::NextFrame{};
  if (controllerRigidbody)
    controllerRigidbody->AddForce(glm::vec3(0.f, -jumpForce, 0.f),
                                  engine::ForceMode::VelocityChange);
}

// Moves at the fixed kRunKitSpeed whatever the input. When blocked it takes the direction
// StickToGround last stored and does not work out a new one.
void FPSController::Run() {
  if (!controllerRigidbody || !camHolder) return;
  glm::vec3 forward = Flat(camHolder->forward());
  glm::vec3 origin = PlayersWalkingRaycastInitPosition
                         ? PlayersWalkingRaycastInitPosition->position()
                         : controllerRigidbody->position();
  glm::vec3 dir = forward;
  if (engine::Physics::Raycast(origin, forward, kRunRay, ObstacleMask))
    dir = _forwardRelativeToGround;
  controllerRigidbody->MovePosition(controllerRigidbody->position() +
                                    dir * kRunKitSpeed * engine::Time::deltaTime * _weaponWeight);
}

// Applies the crouch flag, which CrouchMobile flips, to the collider's height and the camera's
// position.
void FPSController::Crouch() {
  if (crouch) {
    if (controllerCollider) controllerCollider->SetHeight(crouchHeight);
    if (camHolder) camHolder->SetLocalPosition({0.f, 0.2f, 0.f});
    return;
  }
  if (engine::Physics::Raycast(transform()->position(), transform()->up(), kHeadroomRay)) {
    // Something is within 1 unit overhead, so standing up is refused and the flag goes back to
    // crouched.
    crouch = true;
    return;
  }
  if (camHolder) camHolder->SetLocalPosition({0.f, 0.4f, 0.f});
  if (controllerCollider) controllerCollider->SetHeight(kStandHeight);
  crouch = false;
}

void FPSController::Landing() {
  if (!isGrounded())
    inAirTime += engine::Time::deltaTime;
  else if (inAirTime > 0.5f)
    inAirTime = 0.f;
}

// Any stick input counts as movement; with the stick at rest the answer is _isEditorMoving.
bool FPSController::CheckMovement() const {
  GameManager* game = GameManager::GetInstance();
  if (!game || !game->GamePlayStarted || !IsPlayerWalking) return false;
  auto* stick = JoystickController::GetInstance();
  glm::vec2 input = stick ? stick->_inputVector : glm::vec2(0.f);
  return glm::dot(input, input) > 0.f ? true : _isEditorMoving;
}

}  // namespace Ostrel
