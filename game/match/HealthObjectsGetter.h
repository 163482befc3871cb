#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

// The map's health-kit pickups (its object's direct children), thinned out by level.
class HealthObjectsGetter : public engine::Component {
 public:
  static engine::Ref<HealthObjectsGetter> Instance;
  static HealthObjectsGetter* GetInstance();

  std::vector<engine::Ref<engine::GameObject>> HealthBoxes;

  void Start() override;
  // How many of `boxes` (the last ones) a campaign level keeps: all on levels 1 to 10, 3 above
  // 10, 2 above 25, 1 above 40, never more than there are.
  static int KitsKept(int level, int boxes);
};
