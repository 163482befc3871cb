#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
class Image;
class Canvas;
}  // namespace engine

// Mission narration during a match: a panel that blocks the controls until closed or closes
// itself, and a small notification line that hides itself.
class NarrationDuringGameManager : public engine::Component {
 public:
  static engine::Ref<NarrationDuringGameManager> Instance;
  // Instance, else the one in the loaded scenes (a kit can be claimed before the panel starts).
  static NarrationDuringGameManager* GetInstance();

  engine::Ref<engine::GameObject> NarrationObject;
  engine::Ref<engine::Text> MessageText;
  engine::Ref<engine::GameObject> CloseButton;
  engine::Ref<engine::Image> NarrationBlurBlackImage;
  engine::Ref<engine::GameObject> ControlButtons;
  engine::Ref<engine::Canvas> JoystickCanvas;
  engine::Ref<engine::GameObject> SmallNotification;
  engine::Ref<engine::Text> SmallNotificationText;
  engine::Ref<engine::GameObject> PostProcessing;

  bool _controlButtonsInitialSetActive = false;
  bool _initialJoystickState = false;
  engine::CoroutineHandle _smallNotificationHide;

  void Start() override;

  void ShowNarrationWithPause(const std::string& message);
  void CloseButtonPressed();
  void ShowNarrationWithoutPausing(const std::string& message);
  void ShowNarrationWithoutPausing(const std::string& message, float pauseTime);
  void ShowSmallNotification(const std::string& message);

  const engine::MethodTable* Methods() const override;

 private:
  void ShowMessage(const std::string& message);
  engine::Coroutine HideNarrationAfter(float seconds);
  engine::Coroutine HideSmallNotificationAfter(float seconds);
};
