#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/presentation/Color.h"

namespace engine {
class Material;
class RenderTexture;
}  // namespace engine

// The camera's rain-on-the-lens image effect; its animator flashes `LightningIntensity`.
class PostProcessingEffect : public engine::Component {
 public:
  std::shared_ptr<engine::Material> RainMaterial;
  float LightningIntensity = 1.f;
  float ColorIntensity = 1.f;
  engine::Color GreenScopeColor = engine::Color::white();
  engine::CoroutineHandle _BWCoroutine;

  // Stops the colour fade if one runs (nothing starts it).
  void MakeBlackAndWhite(bool ToBlack, float totalTime);
  // The camera animator's thunder flashes set the lightning through this (an animation event).
  void SetLightningIntensity(float intensity) { LightningIntensity = intensity; }

  const engine::MethodTable* Methods() const override;

  void Start() override;
  void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;

 private:
  engine::Coroutine ChangeColor(bool toBlack);
};
