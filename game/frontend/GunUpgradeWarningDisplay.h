#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}

// The two gun pictures of the recommended-gun warning.
class GunUpgradeWarningDisplay : public engine::Component {
 public:
  engine::Ref<engine::Image> CurrentGunImage, RecommendedGunImage;

  void ShowWarningPanel(const std::string& CurrentGun, const std::string& RecommendedGun);
};
