/*
 * Draws the camera image through the rain material taken from the gameplay HUD, and disables
 * itself outside rain mode. The lightning value arrives through SetLightningIntensity, which the
 * method table lists by name, and reaches the material at the next rendered image.
 */
#include "match/PostProcessingEffect.h"

#include "engine/core/GameObject.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/Graphics.h"
#include "engine/presentation/Material.h"
#include "engine/presentation/RenderTexture.h"
#include "match/RainAndSnowModeManagerGameStarter.h"
#include "match/UIManagerGameplay.h"

const engine::MethodTable* PostProcessingEffect::Methods() const {
  static const engine::MethodTable table = engine::MethodTable().Add(
      "SetLightningIntensity", &PostProcessingEffect::SetLightningIntensity);
  return &table;
}

void PostProcessingEffect::Start() {
  if (auto* hud = UIManagerGameplay::GetInstance()) RainMaterial = hud->RainDropMaterial;
  GreenScopeColor = engine::Color::white();
  // Read only here, so the rain flag has to be set before this component starts.
  if (!RainAndSnowModeManagerGameStarter::IsRainMode) {
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetEnabled(false);
    SetEnabled(false);
  }
}

void PostProcessingEffect::OnRenderImage(engine::RenderTexture* source,
                                         engine::RenderTexture* destination) {
  // Without a material the image is still copied, because the destination would otherwise receive
  // nothing.
  if (!RainMaterial) {
    engine::Graphics::Blit(source, destination);
    return;
  }
  RainMaterial->SetFloat("_LightningIntensity", LightningIntensity);
  RainMaterial->SetFloat("_ColorStrength", ColorIntensity);
  RainMaterial->SetColor("_Color", GreenScopeColor);
  engine::Graphics::Blit(source, destination, RainMaterial);
}

void PostProcessingEffect::MakeBlackAndWhite(bool /*ToBlack*/, float /*totalTime*/) {
  StopCoroutine(_BWCoroutine);
}

engine::Coroutine PostProcessingEffect::ChangeColor(bool toBlack) {
  // Moves 0.01 a frame, so a full fade takes about 100 frames and its duration depends on the
  // frame rate.
  while (toBlack ? ColorIntensity > 0.f : ColorIntensity < 1.f) {
    ColorIntensity += toBlack ? -0.01f : 0.01f;
    co_await engine::NextFrame{};
  }
}
