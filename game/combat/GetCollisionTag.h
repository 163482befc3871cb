#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Ostrel {

// The tag of whatever its object touched last (the footsteps' surface).
class GetCollisionTag : public engine::Component {
 public:
  std::string contactTag;

  void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace Ostrel
