#pragma once

#include "engine/core/Component.h"

// The trigger inside the first hostage level's green circle: reaching it points the way to the
// prison.
class HostageTutorialCollider : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider* other) override;
};
