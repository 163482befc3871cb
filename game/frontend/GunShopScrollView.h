#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class RectTransform;
}

// Lays out a list of shop rectangles once, when it starts.
class GunShopScrollView : public engine::Component {
 public:
  std::vector<engine::Ref<engine::RectTransform>> GunsShops;
  void Start() override;
};
