#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The gameplay resolution; so far only the match start's notice.
class ResolutionSetter : public engine::Component {
 public:
  static engine::Ref<ResolutionSetter> Instance;
  static ResolutionSetter* GetInstance();

  void GamePlayStarted() {}
  void DivideResolutionManually(float /*value*/) {}
};
