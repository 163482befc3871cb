#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/presentation/Material.h"
#include "engine/presentation/Renderer.h"

// One gun's skin preview on the post-game skin offer.
class UnlockPanelGun : public engine::Component {
 public:
  enum class GunType { Scar = 0, AR15 = 1, Sniper = 2 };

  GunType ThisGunType = GunType::Scar;
  engine::Ref<engine::Renderer> ThisGunsMeshRenderer, MagazineMeshRenderer;
  std::shared_ptr<engine::Material> Material0, Material1, Material2;
  std::shared_ptr<engine::Material> MagazineMaterial0, MagazineMaterial1, MagazineMaterial2;
  int _currentMaterial = 0;
  bool _skin1Unlocled = false, _skin2Unlocked = false;

  void OnEnable() override;
  // Dresses the gun in the first locked skin.
  void ShowNextSkin();
  // Unlocks the first locked skin and makes it the skin in use; nothing when both are unlocked.
  void BuySkinClicked();

  // Reads the gun's two stored flags.
  void ReadFlags();
  bool IsFullySkinned() const { return _skin1Unlocled && _skin2Unlocked; }
  void Dress(int skin);
};
