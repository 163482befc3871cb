#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/presentation/Color.h"

namespace engine {
class Material;
}

// On a bullet-hole decal: it hides itself `lifeTime` seconds after it last showed.
class DecalDestroyer : public engine::Component {
 public:
  float lifeTime = 3.f;
  std::shared_ptr<engine::Material> DecalMaterial;
  engine::Color FadingColor;
  engine::CoroutineHandle _thisCoroutine;

  void OnEnable() override;

 private:
  engine::Coroutine HideLater();
};
