#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/presentation/Material.h"
#include "engine/presentation/MaterialPropertyBlock.h"

namespace engine {

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

// Base of everything that shows on screen. `enabled` is the component's own flag.
//
// Materials: `sharedMaterial(s)` are the assets as assigned; the first read of `material()` or
// `materials()` replaces them with this renderer's own copies (once), so changes through it
// touch only this renderer, as a mainstream engine does.
class Renderer : public Component {
 public:
  // Room for the few material slots a renderer swaps between (a soldier's set with and without
  // its glow), taken when it is made rather than at the first swap mid-match.
  static constexpr std::size_t kMaterialRoom = 4;
  Renderer() {
    materials_.reserve(kMaterialRoom);
    owned_.reserve(kMaterialRoom);
  }
  std::shared_ptr<Material> sharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<Material> material);
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void SetSharedMaterials(const std::vector<std::shared_ptr<Material>>& materials);

  // This renderer's own copy of the first material (null when there is none).
  std::shared_ptr<Material> material();
  // Assigns without copying; the renderer now owns what it was given as its own.
  void SetMaterial(std::shared_ptr<Material> material);
  std::vector<std::shared_ptr<Material>> materials();
  void SetMaterials(std::vector<std::shared_ptr<Material>> materials);

  void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
  void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
  const MaterialPropertyBlock& propertyBlock() const { return block_; }
  bool HasPropertyBlock() const { return !block_.isEmpty(); }

  ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
  bool receiveShadows = true;
  int sortingOrder = 0;
  std::string sortingLayerName = "Default";

  // Nothing is culled headless: visible while enabled on an active object.
  bool isVisible() const { return isActiveAndEnabled(); }

 private:
  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<bool> owned_;  // per slot: already this renderer's own copy
  MaterialPropertyBlock block_;
};

}  // namespace engine
