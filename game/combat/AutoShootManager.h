#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class Button;
class Image;
class Toggle;
class Transform;
}  // namespace engine
namespace Ostrel {
class Weapon;
}

// The touch aiming help: the view's centre resting on an opponent's enlarged snap zone turns
// the crosshair red and, with auto-shoot on, fires once a clear line to the opponent exists;
// a shot that is not the user's own press first turns the view straight at the zone.
class AutoShootManager : public engine::Component {
 public:
  static constexpr float kSnapRestoreDelay = 0.5f;
  static constexpr float kSniperGunDelay = 0.3f;
  static constexpr int kFenceNetLayer = 2;
  static constexpr int kSniperFenceNetLayer = 15;

  static engine::Ref<AutoShootManager> Instance;
  static AutoShootManager* GetInstance();

  // Auto-shoot is on (the mode of the match, whatever the stored choice).
  static bool AutoShootMode;
  engine::Ref<engine::Button> AutoShoot, ManualShoot;
  engine::Ref<engine::Image> AutoShootBorder, ManualShootBorder;
  engine::Ref<engine::Image> Cursor;
  glm::vec4 cursorDefaultColor{1.f};
  // The user may fire now: off while switching guns, jumping or dead.
  static bool ToShoot;
  static bool IsSnapping;
  // The last view ray's hit; its collider is the snap target.
  engine::RaycastHit _hit;
  bool _friendlyFireMode = false;
  bool ToSnap = true;
  bool SnapppingGameMode = true;
  engine::Ref<engine::Transform> CameraHolder;
  engine::Ref<engine::Toggle> AutoShootToogle;
  bool _sniperMode = false, _sniperLevelMode = false;
  engine::Ref<engine::Transform> MainCameraTransform;
  engine::CoroutineHandle _screenMoveStartCoroutine;
  bool _runUpdate = false;
  engine::Ref<Ostrel::Weapon> _sniperWeapon;
  int _fenceNetLayerForSniperOnly = kFenceNetLayer;
  int _snapLayerForSniperOnly = 0;
  engine::Ref<engine::Transform> LeanControllerTransform;

  // Before a shot that is not the user's own press (any shot in a safeguard level).
  void CheckSnapBeforeShoot();
  // Clears ToSnap for the reload's length.
  void Reloading(float t);
  void AutoShootButtonPressed(bool autoshoot);
  void SetAutoShootMode(bool autoshoot);
  void ScreenMoveStarted();
  void ScreenMoveEnded() {}
  void PlayerFallsAftreDead();
  // The shot test on a snap zone under the view; true when it fired.
  bool TestEnemyRaycastAndShoot(engine::Transform* t);

  void Start() override;
  void Update() override;
  const engine::MethodTable* Methods() const override;

 private:
  engine::Coroutine AssignMainCamera();
  engine::Coroutine AssignSniperWeapon();
  engine::Coroutine SetToSnapTrue();
  engine::Coroutine ReloadingRoutine(float t);
  // The zone of the last view ray, while it still exists, is enabled and active.
  engine::Collider* LiveSnapZone() const;
  void ShowModeFrames(bool autoshoot);
};
