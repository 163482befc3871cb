#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

// The device's back key on the home screen: it closes the open panels one at a time, and two
// presses within a second on the bare home screen ask to quit.
class ApplicationQuitterMainMenuTorvik : public engine::Component {
 public:
  static constexpr float kSecondPressWindow = 1.f;

  engine::Ref<engine::GameObject> PlayerProfile, Arsenal, Settings, Rewards, PasoRelatedPanels,
      RateUsPanel;
  engine::Ref<engine::GameObject> ApplicationQuitter;
  bool _exitingGame = false;
  std::vector<engine::Ref<engine::GameObject>> _allPanels;

  void Start() override;
  void Update() override;
  void YesPressed();
  void NoPressed();
  void SetExitingGameFalse();

  const engine::MethodTable* Methods() const override;

 private:
  engine::Coroutine ClearExitingGame(float seconds, bool hideConfirmation);
};
