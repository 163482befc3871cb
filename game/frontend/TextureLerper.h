#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/presentation/Material.h"
#include "engine/presentation/Texture.h"

// Blends a material from its main texture into another through the skin shader's swap
// properties.
class TextureLerper : public engine::Component {
 public:
  static constexpr const char* kSwappingTex = "_SwappingTex";
  static constexpr const char* kSwitchVal = "_SwitchVal";
  static constexpr const char* kMainTex = "_MainTex";

  static engine::Ref<TextureLerper> Instance;
  static TextureLerper* GetInstance();

  void Start() override;
  void OnDestroy() override;

  // Sets the blended-in texture; with val in [0, 1) the blend amount, with val >= 1 the blend
  // is done: the texture becomes the main one and the amount goes back to 0.
  static void SwapTexture(const std::shared_ptr<engine::Texture>& tex,
                          const std::shared_ptr<engine::Material>& swappingMaterial, float val);
  // Only the blended-in texture.
  static void ChangeTexture(const std::shared_ptr<engine::Texture>& tex,
                            const std::shared_ptr<engine::Material>& swappingMaterial);
};
