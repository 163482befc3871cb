/*
 * Declares the bloom image effect: its settings, its shader passes and the chain of temporary
 * textures it works through.
 */
#pragma once

#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/presentation/Material.h"
#include "engine/presentation/RenderTexture.h"
#include "engine/presentation/Shader.h"

// A progressive bloom: halve down, box up, add to the image.
class BloomEffect : public engine::Component {
 public:
  // Pass numbers given to Blit; they must match the order of the passes in the shader.
  static constexpr int BoxDownPrefilterPass = 0;
  static constexpr int BoxDownPass = 1;
  static constexpr int BoxUpPass = 2;
  static constexpr int ApplyBloomPass = 3;
  static constexpr int DebugBloomPass = 4;
  static constexpr int kSlots = 16;

  std::shared_ptr<engine::Shader> bloomShader;
  float intensity = 1.f;
  int iterations = 4;
  float threshold = 1.f;
  float softThreshold = 0.5f;
  bool debug = false;
  // Raw pointers to temporaries, filled and cleared again within one OnRenderImage call.
  std::array<engine::RenderTexture*, kSlots> textures{};
  std::shared_ptr<engine::Material> bloom;

  void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;
};
