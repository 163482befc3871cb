/*
 * Filters the bright parts of the image into a half-size texture, shrinks it step by step, then
 * adds the levels back together on the way up and blends the result over the source. Each
 * temporary texture taken on the way down is released on the way up.
 */
#include "match/BloomEffect.h"

#include <algorithm>

#include "engine/presentation/Color.h"
#include "engine/presentation/Graphics.h"

void BloomEffect::OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) {
  // The material is made on first use; with no shader the image is passed through unchanged.
  if (!bloom) {
    if (!bloomShader) {
      engine::Graphics::Blit(source, destination);
      return;
    }
    bloom = std::make_shared<engine::Material>(bloomShader);
  }
  const float k = threshold * softThreshold;
  // Precomputed soft-knee terms. Threshold 1 and softness 0.5 give k = 0.5 and about (1, 0.5, 1,
  // 0.5); the tiny addend prevents division by zero when k is 0.
  bloom->SetVector("_Filter", {threshold, threshold - k, 2.f * k, 0.25f / (k + 0.00001f)});
  bloom->SetFloat("_Intensity", engine::Color(intensity, intensity, intensity).linear().r);

  int width = std::max(1, (source ? source->width() : 2) / 2);
  int height = std::max(1, (source ? source->height() : 2) / 2);
  engine::RenderTexture* current = engine::RenderTexture::GetTemporary(width, height);
  textures[0] = current;
  engine::Graphics::Blit(source, current, bloom, BoxDownPrefilterPass);

  // At most the slots there are, whatever the iteration count says.
  const int levels = std::clamp(iterations, 1, kSlots);
  int i = 1;
  for (; i < levels; ++i) {
    width /= 2;
    height /= 2;
    // A 1080-high source with four levels uses heights 540, 270, 135 and 67.
    if (height < 2) break;
    engine::RenderTexture* next = engine::RenderTexture::GetTemporary(std::max(1, width), height);
    textures[static_cast<std::size_t>(i)] = next;
    engine::Graphics::Blit(current, next, bloom, BoxDownPass);
    current = next;
  }
  // i is one past the last filled slot, whose texture is current, so the next larger one is at i -
  // 2. After four levels that is slot 2.
  for (i -= 2; i >= 0; --i) {
    engine::RenderTexture* larger = textures[static_cast<std::size_t>(i)];
    engine::Graphics::Blit(current, larger, bloom, BoxUpPass);
    textures[static_cast<std::size_t>(i) + 1] = nullptr;
    engine::RenderTexture::ReleaseTemporary(current);
    current = larger;
  }

  if (debug) {
    engine::Graphics::Blit(current, destination, bloom, DebugBloomPass);
  } else {
    bloom->SetTexture("_SourceTex", static_cast<engine::Texture*>(source));
    engine::Graphics::Blit(current, destination, bloom, ApplyBloomPass);
  }
  engine::RenderTexture::ReleaseTemporary(current);
  textures[0] = nullptr;
}
