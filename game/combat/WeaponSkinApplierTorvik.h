#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

// A gun's skin set: when the gun first starts it dresses its model and magazine in the skin the
// player chose in the arsenal, as long as that skin is unlocked (else the first skin).
class WeaponSkinApplierTorvik : public engine::Component {
 public:
  enum class GunType { Scar = 0, AR15 = 1, Sniper = 2 };
  static constexpr int kSkins = 3;

  engine::Ref<engine::MeshRenderer> ThisGunsMeshRenderer, MagazineMeshRenderer;
  std::shared_ptr<engine::Material> Material0, Material1, Material2, MagazineMaterial0,
      MagazineMaterial1, MagazineMaterial2;
  std::int32_t _currentMaterial = 0;
  GunType ThisGunType = GunType::Scar;

  void Start() override;

  // The skin the player wears on a gun of `type`: the stored choice when it is 0, or 1 or 2 and
  // unlocked; 0 for anything else.
  static int WornSkin(GunType type);
};
