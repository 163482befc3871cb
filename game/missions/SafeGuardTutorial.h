#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

// The first safeguard level's shoot guide: the first time the view rests on a bot, the game
// holds and the guide asks for a shot.
class SafeGuardTutorial : public engine::Component {
 public:
  static engine::Ref<SafeGuardTutorial> Instance;
  static SafeGuardTutorial* GetInstance();

  bool _firstSoldiersShootGuide = false;
  bool _isShownShootGuide = false;
  engine::Ref<engine::GameObject> ShootGuidePanel, MainCamera;
  engine::Ref<engine::Animator> ShootButtomAnimator;

  void Start() override;
  void Update() override;
  void ShootGuidePanelOkayPressed();
  const engine::MethodTable* Methods() const override;

 private:
  engine::Coroutine FindMainCamera();
};
