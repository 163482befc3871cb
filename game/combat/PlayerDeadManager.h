#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class Camera;
class GameObject;
class Image;
}  // namespace engine

// The user's death: the black-out, then a respawn 3.7 s later in a team match or the end of
// the life in the campaign.
class PlayerDeadManager : public engine::Component {
 public:
  static constexpr float kRespawnDelay = 3.7f;
  static constexpr float kLifeFinishedDelay = 3.f;

  static engine::Ref<PlayerDeadManager> Instance;
  static PlayerDeadManager* GetInstance();

  // Hidden while dead. Each must also be in ControlButtonsStateRecorder::ButtonsList: only
  // the respawn's restore shows them again.
  std::vector<engine::Ref<engine::GameObject>> ObjectsList;
  engine::Ref<engine::Camera> MainCamera;
  engine::Ref<engine::GameObject> SoldierToShowDead, WeaponHolderCamera, MainCameraHolder,
      MainPlayer;
  engine::Ref<engine::Image> DeadBlackOutImage, PointerImage;
  engine::Ref<engine::Animator> DeadPlayerAnimator, CameraAnimator;
  engine::Ref<engine::GameObject> GrenadeButton;
  bool GrenadeButtonSetActive = false, AimButtonSetActive = false;
  bool _initToshootState = false;

  void PlayerDead();
  void RevivePlayer();
  void CallLifeFinished();
  void SetToShootVal();
  const engine::MethodTable* Methods() const override;

 private:
  engine::Coroutine LifeFinishedAfterDelay();
};
