#include "combat/ReviveShaderManager.h"

#include "engine/core/GameObject.h"
#include "engine/presentation/Material.h"
#include "engine/presentation/SkinnedMeshRenderer.h"

namespace {
constexpr std::string_view kFresnelPower = "_FresnelPower";
}  // namespace

void ReviveShaderManager::Start() {
  if (!_built) BuildMaterialSets();
}

void ReviveShaderManager::BuildMaterialSets() {
  if (!_thisMeshRenderer)
    _thisMeshRenderer = GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
  if (!_thisMeshRenderer) return;
  _built = true;
  _onlySoldier = _thisMeshRenderer->sharedMaterials();
  _soldierWithGlow = _onlySoldier;
  if (GlowMaterial) _soldierWithGlow.push_back(GlowMaterial);
  // The glow's power is written every frame of a glow: the property is made now, at its present
  // value, not at the first glow mid-match.
  if (GlowMaterial && !GlowMaterial->HasProperty(kFresnelPower))
    GlowMaterial->SetFloat(kFresnelPower, GlowMaterial->GetFloat(kFresnelPower));
}

void ReviveShaderManager::ShowGlowBorder() {
  // A soldier glowing for the first time before its own start has its sets made now.
  if (!_built) BuildMaterialSets();
  if (!_thisMeshRenderer) return;
  _thisMeshRenderer->SetSharedMaterials(_soldierWithGlow);
  StopCoroutine(_glow);
  _glow = StartCoroutine(Glow());
}

engine::Coroutine ReviveShaderManager::Glow() {
  float power = kGlowPower;
  if (GlowMaterial) GlowMaterial->SetFloat(kFresnelPower, power);
  co_await engine::WaitForSeconds{kGlowSeconds};
  while (power > 0.f) {
    if (GlowMaterial) GlowMaterial->SetFloat(kFresnelPower, power);
    power -= kFadeStep;
    co_await engine::NextFrame{};
  }
  if (_thisMeshRenderer) _thisMeshRenderer->SetSharedMaterials(_onlySoldier);
}

void ReviveShaderManager::ShowGlowForNightMode() {
  BuildMaterialSets();
  if (!_thisMeshRenderer) return;
  if (GlowMaterial) GlowMaterial->SetFloat(kFresnelPower, kGlowPower);
  _thisMeshRenderer->SetSharedMaterials(_soldierWithGlow);
}
