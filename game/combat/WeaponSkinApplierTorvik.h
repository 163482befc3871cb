#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

// A gun's skin set; in a match it does nothing.
class WeaponSkinApplierTorvik : public engine::Component {
 public:
  enum class GunType { Scar = 0, AR15 = 1, Sniper = 2 };

  engine::Ref<engine::MeshRenderer> ThisGunsMeshRenderer, MagazineMeshRenderer;
  std::shared_ptr<engine::Material> Material0, Material1, Material2, MagazineMaterial0,
      MagazineMaterial1, MagazineMaterial2;
  std::int32_t _currentMaterial = 0;
  GunType ThisGunType = GunType::Scar;
};
