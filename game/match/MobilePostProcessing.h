#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/presentation/Color.h"
#include "engine/presentation/Material.h"
#include "engine/presentation/RenderTexture.h"
#include "engine/presentation/Texture2D.h"
#include "engine/presentation/Texture3D.h"

// The combined camera effect that gives a map its look: blur, bloom, colour lookup, colour
// filtering and sharpening, chromatic aberration with glitch, lens distortion and vignette.
class MobilePostProcessing : public engine::Component {
 public:
  static constexpr int kBlurPass = 0;
  static constexpr int kComposePass = 1;
  static constexpr int kLutSide = 16;

  bool Blur = false;
  float BlurAmount = 1.f;
  std::shared_ptr<engine::Texture2D> BlurMask;
  bool Bloom = false;
  engine::Color BloomColor{1.f, 1.f, 1.f, 1.f};
  float BloomAmount = 1.f;
  float BloomDiffuse = 1.f;
  float BloomThreshold = 0.f;
  float BloomSoftness = 0.f;
  bool LUT = false;
  float LutAmount = 0.f;
  std::shared_ptr<engine::Texture2D> SourceLut;
  bool ImageFiltering = false;
  engine::Color Color{1.f, 1.f, 1.f, 1.f};
  float Contrast = 0.f, Brightness = 0.f, Saturation = 0.f, Exposure = 0.f, Gamma = 0.f,
        Sharpness = 0.f;
  bool ChromaticAberration = false;
  float Offset = 0.f;
  float FishEyeDistortion = 0.f;
  float GlitchAmount = 0.f;
  bool Distortion = false;
  float LensDistortion = 0.f;
  bool Vignette = false;
  engine::Color VignetteColor{0.f, 0.f, 0.f, 1.f};
  float VignetteAmount = 0.f;
  float VignetteSoftness = 0.0001f;
  std::shared_ptr<engine::Material> material;

  std::shared_ptr<engine::Texture2D> previous;
  std::shared_ptr<engine::Texture3D> converted3D;
  float t = 0.f, a = 0.f;
  float knee = 0.f;
  int numberOfPasses = 3;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;

  // Every setting and the material of `other` (not the working fields).
  void CopySettingsFrom(const MobilePostProcessing& other);
  // Blur spread and bloom spread share this rule: passes = max(1, ceil(4 x amount)).
  static int PassesFor(float amount);
  static float SpreadFor(float amount);
  // The 16 x 16 x 16 lookup volume of a 256 x 16 strip; null for any other size.
  static std::shared_ptr<engine::Texture3D> ConvertLut(const engine::Texture2D& strip);

 private:
  // Sets up blur and bloom; returns the blurred temporary (the caller releases it), if any.
  engine::RenderTexture* BlurAndBloom(engine::RenderTexture* source);
  void Filters();
};
