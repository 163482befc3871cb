#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

namespace engine {
class GameObject;
}

// A shooter's bullets and muzzle flashes, made once and handed out again, so a fight that has
// settled makes no objects per shot. A bullet comes back when it ends (OponentsBullet); a flash
// when its time is up, at the shooter's next frame (Tick).
class BotShotPool {
 public:
  // A bullet of `bullet`, switched off: a free one of the pool, started afresh, or a new one.
  engine::GameObject* TakeBullet(const engine::Prefab& bullet);
  // A flash of `flash` under `gunTip` at local position zero, shown until `life` seconds from
  // now; a free one of the pool or a new one.
  engine::GameObject* ShowFlash(const engine::Prefab& flash, engine::GameObject* gunTip,
                                float life);
  // Puts away the flashes whose time is up.
  void Tick();

 private:
  struct Flash {
    engine::Ref<engine::GameObject> object;
    double until = 0.0;
  };
  std::vector<engine::Ref<engine::GameObject>> _bullets;
  std::vector<Flash> _flashes;
};
