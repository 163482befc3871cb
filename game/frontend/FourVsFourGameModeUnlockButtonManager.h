#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/presentation/Color.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

// A button that works only while a network is reachable; looked at again every 5 real seconds,
// also while the game is paused.
class FourVsFourGameModeUnlockButtonManager : public engine::Component {
 public:
  static constexpr float kRecheckSeconds = 5.f;

  engine::Ref<engine::Button> _thisButton;
  engine::Ref<engine::GameObject> CheckInternetText, DescriptionText;
  engine::Ref<engine::GameObject> LockImage, ProgressBarImage, IconImage;
  engine::Color DisabledColor;

  void Start() override;

 private:
  void ShowReachability(bool reachable);
  engine::Coroutine Recheck();
};
