#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The HUD's progress indicator.
class LoadingAnimatinManager : public engine::Component {
 public:
  void ShowLoadingObject(std::string_view /*label*/, float /*duration*/) {}
};
