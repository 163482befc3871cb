/*
 * Keeps the material slots of a renderer and a parallel flag for each that tells whether the slot
 * is already its own. The shared setters clear the flags, while SetMaterial and SetMaterials set
 * them. Reading material or materials copies the slots not yet owned, so later reads return the
 * same copies. Both lists must keep the same length.
 */
#include "engine/presentation/Renderer.h"

namespace engine {

std::shared_ptr<Material> Renderer::sharedMaterial() const {
  return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty()) {
    materials_.push_back(std::move(material));
    owned_.push_back(false);
  } else {
    materials_[0] = std::move(material);
    owned_[0] = false;
  }
}

// Copied into the renderer's own list, whose room is kept: swapping sets allocates nothing.
void Renderer::SetSharedMaterials(const std::vector<std::shared_ptr<Material>>& materials) {
  materials_ = materials;
  owned_.assign(materials_.size(), false);
}

std::shared_ptr<Material> Renderer::material() {
  if (materials_.empty() || !materials_[0]) return nullptr;
  if (!owned_[0]) {
    auto copy = Material::Copy(*materials_[0]);
    copy->name = materials_[0]->name + " (Instance)";
    materials_[0] = std::move(copy);
    owned_[0] = true;
  }
  return materials_[0];
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
  SetSharedMaterial(std::move(material));
  // Must follow SetSharedMaterial, which creates slot 0 if needed and clears its flag. Without
  // this, the next material() would copy what was just given.
  owned_[0] = true;
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
  for (std::size_t i = 0; i < materials_.size(); ++i) {
    // Null slots stay null and unowned, so a material assigned later is still copied on first
    // read.
    if (owned_[i] || !materials_[i]) continue;
    auto copy = Material::Copy(*materials_[i]);
    copy->name = materials_[i]->name + " (Instance)";
    materials_[i] = std::move(copy);
    owned_[i] = true;
  }
  return materials_;
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
  materials_ = std::move(materials);
  // Sized from the member, since the parameter has been moved from.
  owned_.assign(materials_.size(), true);
}

}  // namespace engine
