#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The first hostage level's guided steps: look around, shoot the lone enemy, walk to the green
// circle, then follow the way markers to the prison and to the rescue point. Outside that level
// it does nothing at all.
class HostageRescueTutorial : public engine::Component {
 public:
  static engine::Ref<HostageRescueTutorial> Instance;
  static HostageRescueTutorial* GetInstance();

  engine::Ref<engine::GameObject> ArrowGuidePanel, DragGuidePanel, JoystickDragGuide;
  engine::Ref<engine::Text> ArrowGuideText;
  engine::Prefab EnemySoldier;

  bool _toShowWayToPrison = false;
  bool _toShowWayToHelicopter = false;
  // Holds the player frozen until the drag guide is answered.
  bool _runUpdate = false;

  void Start() override;
  void Update() override;

  // Whether this level is the first hostage level, the one the tutorial runs in.
  static bool IsTutorialLevel();
  bool Running() const { return _running; }

  void TutorialEnemyDied();
  void ShowWayToThePrison();
  void ShowWayToHelicopter();
  // Starts the guided steps that follow the gate's opening.
  void StartPrisonGateOpened();
  engine::Coroutine PrisonGateOpened();
  void DragGuideOkayPressed();
  void ArrowGuideOkayPressed();
  void SetArrowGuidePanel(bool ToShow);
  const engine::MethodTable* Methods() const override;

 private:
  engine::Coroutine ShowDragGuide();
  void SetArrowText();
  bool _running = false;
};
