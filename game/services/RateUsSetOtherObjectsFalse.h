#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// Hides other objects while the rate-us panel is shown.
class RateUsSetOtherObjectsFalse : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> ListToSetFalse;

  void OnEnable() override;
};
