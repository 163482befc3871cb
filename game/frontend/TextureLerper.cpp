/*
 * Drives a material's blend from its main texture to a second one by writing shader properties.
 * Both texture functions are static and use nothing of the component, which only keeps the shared
 * instance current.
 */
#include "frontend/TextureLerper.h"

#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"

engine::Ref<TextureLerper> TextureLerper::Instance;

namespace {
const bool registered = engine::ProcessStatics::Register([] { TextureLerper::Instance = nullptr; });
}

TextureLerper* TextureLerper::GetInstance() {
  if (!Instance) Instance = engine::FindObjectOfType<TextureLerper>();
  return Instance.get();
}

void TextureLerper::Start() {
  Instance = this;
}

void TextureLerper::OnDestroy() {
  // The static is cleared only by its own holder, so destroying an older component leaves a newer
  // one registered.
  if (Instance.get() == this) Instance = nullptr;
}

void TextureLerper::SwapTexture(const std::shared_ptr<engine::Texture>& tex,
                                const std::shared_ptr<engine::Material>& swappingMaterial,
                                float val) {
  if (!swappingMaterial) return;
  swappingMaterial->SetTexture(kSwappingTex, tex);
  if (!tex) return;
  if (val < 1.f) {
    // Negative amounts count as 0: -0.5 writes 0, while 0.4 is written unchanged.
    swappingMaterial->SetFloat(kSwitchVal, val < 0.f ? 0.f : val);
  } else {
    swappingMaterial->SetFloat(kSwitchVal, 0.f);
    swappingMaterial->SetTexture(kMainTex, tex);
  }
}

void TextureLerper::ChangeTexture(const std::shared_ptr<engine::Texture>& tex,
                                  const std::shared_ptr<engine::Material>& swappingMaterial) {
  if (swappingMaterial) swappingMaterial->SetTexture(kSwappingTex, tex);
}
