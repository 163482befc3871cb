/*
 * Keeps the effect's material and strength together with the cached id of the shader property that
 * carries the strength.
 */
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/presentation/Material.h"

// A negative-image effect, its strength in "_ShowNegative".
class NegativePostProcessing : public engine::Component {
 public:
  std::shared_ptr<engine::Material> NegativeMaterial;
  float NegativeValue = 0.f;
  // Filled in by Awake; 0 until then.
  int NegativeBooleanID = 0;

  void Awake() override;
  void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;
};
