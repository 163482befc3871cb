#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

// The map's materials that can show snow, with their snowy values, and the floor's two looks.
class SnowMaterialSetter : public engine::Component {
 public:
  static constexpr const char* _topSnowIntensity = "_TopSnowIntensity";
  static constexpr const char* _topSnowNoiseIntensity = "_TopSnowNoiseIntensity";
  static constexpr const char* _sideSnowIntensity = "_SideSnowIntensity";

  static engine::Ref<SnowMaterialSetter> _instance;
  static SnowMaterialSetter* GetInstance();

  std::vector<std::shared_ptr<engine::Material>> DefaultSnowComponentMaterial;
  std::vector<std::shared_ptr<engine::Material>> SnowMaterialReference;
  std::shared_ptr<engine::Material> FloorMaterial;
  std::shared_ptr<engine::Texture> FloorTexture, SnowTexture;

  // Pairs of the two lists up to the shorter one; a length mismatch is reported.
  void SetSnowyDay();
  void SetSunnyDay();

  void Awake() override;
};
