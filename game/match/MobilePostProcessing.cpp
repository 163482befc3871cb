/*
 * Applies the camera's colour and lens effects in one compose pass, after an optional blur chain.
 * Each frame OnRenderImage lets BlurAndBloom build a small blurred picture, lets Filters write the
 * remaining settings, then composes from the source. All of them share one material, whose
 * keywords and values persist between frames, so switched-off effects must be reset too. Update
 * separately turns the lookup strip into a volume texture that Filters binds.
 */
#include "match/MobilePostProcessing.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "engine/core/Time.h"
#include "engine/presentation/Graphics.h"
#include "engine/presentation/Shader.h"

namespace {
// Only a change touches the material's keyword set: switching one off and on again each frame
// would allocate each frame.
void SetKeyword(engine::Material& m, std::string_view keyword, bool on) {
  if (m.IsKeywordEnabled(keyword) == on) return;
  if (on)
    m.EnableKeyword(keyword);
  else
    m.DisableKeyword(keyword);
}

// Dividing a small picture can give 0, so each side is held to at least 1 pixel.
engine::RenderTexture* Temporary(int w, int h) {
  return engine::RenderTexture::GetTemporary(std::max(1, w), std::max(1, h));
}
}  // namespace

// Rounds up to whole passes with a floor of one: 0 gives 1, 0.3 gives ceil(1.2) = 2, and 1 gives
// 4.
int MobilePostProcessing::PassesFor(float amount) {
  return std::max(1, static_cast<int>(std::ceil(4.f * amount)));
}

// Strength within the current pass count, so that blur grows between the jumps in passes. From two
// passes up it lies between about 0.5 and 1: an amount of 0.3 gives (1.2 - 1) * 0.5 + 0.5 = 0.6.
float MobilePostProcessing::SpreadFor(float amount) {
  const float spread = 4.f * amount;
  if (PassesFor(amount) < 2) return spread;
  // The small 0.001 makes a whole number count as the top of its step: 0.5 gives a spread of 2,
  // floor(1.999) = 1, and so 1.0 instead of 0.5.
  return (spread - std::floor(spread - 0.001f)) * 0.5f + 0.5f;
}

// The strip is a row of kLutSide square tiles, one per z slice. Rows are read in reverse: voxel
// (1, 0, 2) comes from column 2 * kLutSide + 1 in row kLutSide - 1.
std::shared_ptr<engine::Texture3D> MobilePostProcessing::ConvertLut(
    const engine::Texture2D& strip) {
  if (strip.width() != kLutSide * kLutSide || strip.height() != kLutSide) return nullptr;
  std::vector<engine::Color> voxels(kLutSide * kLutSide * kLutSide);
  for (int z = 0; z < kLutSide; ++z)
    for (int y = 0; y < kLutSide; ++y)
      for (int x = 0; x < kLutSide; ++x)
        voxels[static_cast<std::size_t>((z * kLutSide + y) * kLutSide + x)] =
            strip.GetPixel(kLutSide * z + x, kLutSide - 1 - y);
  auto volume = engine::Texture3D::Create(kLutSide, kLutSide, kLutSide);
  // Clamping keeps a lookup at the edge from blending with the opposite side of the volume.
  volume->wrapMode = engine::TextureWrapMode::Clamp;
  volume->SetPixels(voxels);
  volume->Apply();
  return volume;
}

// The mask is bound once here, with white standing in for none; a later change to BlurMask is not
// sent by this class's other methods.
void MobilePostProcessing::Start() {
  engine::Shader::SetGlobalTexture("_MaskTex",
                                   BlurMask ? BlurMask : engine::Texture2D::whiteTexture());
}

void MobilePostProcessing::Update() {
  // Converts only when another texture is assigned. `previous` is stored before converting, so a
  // strip that fails is not tried again each frame.
  if (SourceLut == previous) return;
  previous = SourceLut;
  // A strip of another size is no lookup table: it converts to nothing and the lookup stays off.
  converted3D = SourceLut ? ConvertLut(*SourceLut) : nullptr;
}

void MobilePostProcessing::OnDestroy() {
  converted3D.reset();
}

// The converted volume and `previous` are left out: the next Update notices a differing SourceLut
// and builds this object's own volume.
void MobilePostProcessing::CopySettingsFrom(const MobilePostProcessing& o) {
  Blur = o.Blur;
  BlurAmount = o.BlurAmount;
  BlurMask = o.BlurMask;
  Bloom = o.Bloom;
  BloomColor = o.BloomColor;
  BloomAmount = o.BloomAmount;
  BloomDiffuse = o.BloomDiffuse;
  BloomThreshold = o.BloomThreshold;
  BloomSoftness = o.BloomSoftness;
  LUT = o.LUT;
  LutAmount = o.LutAmount;
  SourceLut = o.SourceLut;
  ImageFiltering = o.ImageFiltering;
  Color = o.Color;
  Contrast = o.Contrast;
  Brightness = o.Brightness;
  Saturation = o.Saturation;
  Exposure = o.Exposure;
  Gamma = o.Gamma;
  Sharpness = o.Sharpness;
  ChromaticAberration = o.ChromaticAberration;
  Offset = o.Offset;
  FishEyeDistortion = o.FishEyeDistortion;
  GlitchAmount = o.GlitchAmount;
  Distortion = o.Distortion;
  LensDistortion = o.LensDistortion;
  Vignette = o.Vignette;
  VignetteColor = o.VignetteColor;
  VignetteAmount = o.VignetteAmount;
  VignetteSoftness = o.VignetteSoftness;
  material = o.material;
}

void MobilePostProcessing::OnRenderImage(engine::RenderTexture* source,
                                         engine::RenderTexture* destination) {
  // Without a material the picture is still copied, or the destination would get nothing.
  if (!material) {
    engine::Graphics::Blit(source, destination);
    return;
  }
  engine::RenderTexture* blurred = BlurAndBloom(source);
  Filters();
  engine::Graphics::Blit(source, destination, material, kComposePass);
  // The blurred picture is a temporary of this frame: released once composed, and no longer
  // named by the material.
  if (blurred) {
    material->SetTexture("_BlurTex", std::shared_ptr<engine::Texture>());
    engine::RenderTexture::ReleaseTemporary(blurred);
  }
}

// Returns the temporary the caller must release, or null when there is none to release.
engine::RenderTexture* MobilePostProcessing::BlurAndBloom(engine::RenderTexture* source) {
  SetKeyword(*material, "BLOOM", Bloom);
  SetKeyword(*material, "BLUR", Blur);
  if (!Blur && !Bloom) return nullptr;
  int passes = 0;
  if (Bloom) {
    material->SetColor("_BloomColor", BloomColor * BloomAmount);
    passes = PassesFor(BloomDiffuse);
    material->SetFloat("_BloomDiffuse", SpreadFor(BloomDiffuse));
    // The knee softens the threshold: 0.8 with softness 0.5 gives 0.4, so the vector is 0.8, 0.4,
    // 0.8 and about 0.625. The tiny addend avoids dividing by zero at softness 0.
    knee = BloomThreshold * BloomSoftness;
    material->SetVector("_BloomData", {BloomThreshold, BloomThreshold - knee, 2.f * knee,
                                       1.f / (4.f * knee + 0.00001f)});
  }
  // Blur comes second, so with both effects on its pass count replaces the bloom's.
  if (Blur) {
    passes = PassesFor(BlurAmount);
    material->SetFloat("_BlurAmount", SpreadFor(BlurAmount));
  }
  numberOfPasses = passes;
  // A zero blur binds the untouched source and skips the chain. Null is returned because the
  // source is not ours to release.
  if (Blur && BlurAmount <= 0.f) {
    material->SetTexture("_BlurTex", static_cast<engine::Texture*>(source));
    return nullptr;
  }
  const int w = source ? source->width() : 1, h = source ? source->height() : 1;
  // The sizes of each pass count, down then back up (fixed tables: nothing allocated per frame).
  static constexpr int kOne[] = {2}, kTwo[] = {4, 2}, kThree[] = {4, 8, 4},
                       kFour[] = {4, 8, 16, 8, 4};
  std::span<const int> divisors;
  // Four passes run five blits: a width of 1920 goes through 480, 240, 120, 240 and 480.
  switch (passes) {
    case 1:
      divisors = kOne;
      break;
    case 2:
      divisors = kTwo;
      break;
    case 3:
      divisors = kThree;
      break;
    case 4:
      divisors = kFour;
      break;
    default:
      return nullptr;
  }
  engine::Texture* current = source;
  engine::RenderTexture* owned = nullptr;
  for (int divisor : divisors) {
    engine::RenderTexture* next = Temporary(w / divisor, h / divisor);
    engine::Graphics::Blit(current, next, material, kBlurPass);
    // The previous step is released only after the blit has read it. `owned` starts null, so the
    // source itself is never released.
    if (owned) engine::RenderTexture::ReleaseTemporary(owned);
    owned = next;
    current = next;
  }
  material->SetTexture("_BlurTex", current);
  return owned;
}

void MobilePostProcessing::Filters() {
  // The lookup needs both the switch and a successfully converted strip.
  if (LUT && converted3D) {
    SetKeyword(*material, "LUT", true);
    material->SetFloat("_LutAmount", LutAmount);
    material->SetTexture("_LutTex", converted3D);
  } else {
    SetKeyword(*material, "LUT", false);
  }

  if (ImageFiltering) {
    SetKeyword(*material, "FILTER", true);
    // Exposure works in powers of two: with Gamma 0, exposure 0 multiplies by 1 and exposure 1 by
    // 2.
    material->SetColor("_Color", Color * (std::pow(2.f, Exposure) - Gamma));
    material->SetFloat("_Contrast", Contrast + 1.f);
    // Contrast is taken off the brightness: 0.4 and 0.1 give 0.2 - 0.1 = 0.1.
    material->SetFloat("_Brightness", Brightness * 0.5f - Contrast);
    material->SetFloat("_Saturation", Saturation + 1.f);
    if (Sharpness > 0.f) {
      SetKeyword(*material, "SHARPEN", true);
      // The centre less four sides stays 1 at any sharpness: 0.5 gives 2.6 and 0.4, and 2.6 - 1.6
      // = 1.
      material->SetFloat("_CentralFactor", Sharpness * 3.2f + 1.f);
      material->SetFloat("_SideFactor", Sharpness * 0.8f);
    } else {
      SetKeyword(*material, "SHARPEN", false);
    }
  } else {
    SetKeyword(*material, "FILTER", false);
    // Sharpening is part of filtering, so it must go off too, or the keyword would linger from an
    // earlier frame.
    SetKeyword(*material, "SHARPEN", false);
  }

  if (ChromaticAberration) {
    SetKeyword(*material, "CHROMA", true);
    if (GlitchAmount > 0.f) {
      t = engine::Time::realtimeSinceStartup;
      // Sines of different speeds make an uneven flicker between 0 and about 0.84. Cubing it
      // flattens the low values, leaving short bursts of at most about 120 times GlitchAmount.
      a = (std::sin(6.f * t) + 1.f) * (0.25f * std::sin(16.f * t) + 0.5f) *
          (0.25f * std::sin(19.f * t) + 0.5f) * (0.25f * std::sin(27.f * t) + 0.5f);
      material->SetFloat("_Offset", Offset * 10.f + GlitchAmount * a * a * a * 200.f);
    } else {
      material->SetFloat("_Offset", Offset * 10.f);
    }
    material->SetFloat("_FishEye", FishEyeDistortion * 0.1f);
  } else {
    SetKeyword(*material, "CHROMA", false);
  }

  if (Distortion) {
    material->SetFloat("_LensDistortion", -LensDistortion);
    SetKeyword(*material, "DISTORTION", true);
  } else {
    SetKeyword(*material, "DISTORTION", false);
  }

  if (Vignette) {
    material->SetColor("_VignetteColor", VignetteColor);
    // Both values are inverted: amount 0.3 and softness 0.2 send 0.7 and 0.5.
    material->SetFloat("_VignetteAmount", 1.f - VignetteAmount);
    material->SetFloat("_VignetteSoftness", 1.f - VignetteSoftness - VignetteAmount);
  } else {
    // The vignette has no keyword here, so its off state is sent as values; otherwise the last
    // vignette would stay in the material.
    material->SetFloat("_VignetteAmount", 1.f);
    material->SetFloat("_VignetteSoftness", 0.999f);
  }
}
