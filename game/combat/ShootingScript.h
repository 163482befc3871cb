#pragma once

#include "engine/core/Component.h"

// The shooting of an older build.
class ShootingScript : public engine::Component {
 public:
  static bool ToShoot;
};
