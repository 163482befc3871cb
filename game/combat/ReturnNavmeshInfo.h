#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class NavMeshAgent;
}

// Lets a stand-in agent tell which agent it carries.
class ReturnNavmeshInfo : public engine::Component {
 public:
  engine::Ref<engine::NavMeshAgent> agent;

  void Awake() override;
};
