#pragma once

#include "engine/core/Component.h"

// The no-video notice of the pre-match screen: it hides itself 2.5 seconds after it shows.
class LevelSelectionAdNotAvalPnelFalse : public engine::Component {
 public:
  static constexpr float kShowSeconds = 2.5f;
  float _totalTime = 0.f;

  void OnEnable() override { _totalTime = 0.f; }
  void Update() override;
};
