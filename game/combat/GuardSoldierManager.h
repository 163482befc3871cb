#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace engine {
class AudioClip;
class GameObject;
}  // namespace engine
class FireModeManager;
class RescueHostessLevel;

// A guard placed in a fire or hostage-rescue mission scene, beside its soldier.
class GuardSoldierManager : public engine::Component {
 public:
  engine::Ref<RescueHostessLevel> _thisHostessLevel;
  engine::Ref<FireModeManager> _thisFireLevel;
  std::shared_ptr<engine::AudioClip> GunSoundClip;
  int GuardIndex = 0;
  bool IsRescueHostageTutorialSoldier = false;

  void Start() override;
  void GuardDied();
  engine::Coroutine SetObjectFalseAfterTime(float afterTime,
                                            engine::Ref<engine::GameObject> objectToSetFalse);
};
