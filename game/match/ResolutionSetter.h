#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// Lowers the render resolution to about 720 lines during matches and restores the device's own
// size outside them. Lives from its first scene to the end of the process.
class ResolutionSetter : public engine::Component {
 public:
  static engine::Ref<ResolutionSetter> Instance;
  static ResolutionSetter* GetInstance();
  // The normal screen size, shared by every instance.
  static int _originalWidth;
  static int _originalHeight;

  int _gameplayWidth = 0;
  int _gameplayHeight = 0;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void GamePlayStarted();
  void GamePlayFinished();
  // Gameplay size = normal size / val; a val of 0 or below is ignored.
  void DivideResolutionManually(float val);
};
