#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/presentation/Material.h"
#include "engine/presentation/Texture.h"

// Blends a gun model and its magazine into one of its three skins over one second.
class GunsSkinImageLerper : public engine::Component {
 public:
  std::shared_ptr<engine::Material> GunsMaterial, MagazineMaterial;
  std::shared_ptr<engine::Texture> GunImage1, GunImage2, GunImage3;
  std::shared_ptr<engine::Texture> MagazineImage1, MagazineImage2, MagazineImage3;

  // 0, 1 or 2; another value blends again toward the previous targets. A new call while a blend
  // runs restarts it toward the new skin.
  void ChangeSkin(int val);
  bool changingSkin() const { return _changingSkin; }

 private:
  engine::Coroutine Blend();
  engine::CoroutineHandle _blend;
  bool _changingSkin = false;
  std::shared_ptr<engine::Texture> _changeGunTexture, _changeMagazineTexture;
};
