#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// A hostage.
class HostessController : public engine::Component {
 public:
  void HostageShut() {}
};
