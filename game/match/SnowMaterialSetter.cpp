/*
 * Switches the map's look between snow and sun by writing shader values into the map's own
 * materials. The snowy values are copied from reference materials paired by index, the sunny ones
 * are plain zeros, and the floor swaps its texture instead.
 */
#include "match/SnowMaterialSetter.h"

#include <algorithm>

#include "core/Debugger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"
#include "engine/presentation/Material.h"

engine::Ref<SnowMaterialSetter> SnowMaterialSetter::_instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { SnowMaterialSetter::_instance = nullptr; });
}  // namespace

SnowMaterialSetter* SnowMaterialSetter::GetInstance() {
  // The search covers a call that comes before Awake has set the instance.
  if (!_instance) _instance = engine::FindObjectOfType<SnowMaterialSetter>();
  return _instance.get();
}

void SnowMaterialSetter::Awake() {
  if (!_instance) _instance = this;
  // A second setter removes just its own component; the object it sits on stays.
  if (_instance.get() != this) engine::Destroy(this);
}

void SnowMaterialSetter::SetSnowyDay() {
  Debugger::Log("setting snow day");
  if (DefaultSnowComponentMaterial.size() != SnowMaterialReference.size())
    engine::Log::Warning("snow materials: " + std::to_string(DefaultSnowComponentMaterial.size()) +
                         " map materials but " + std::to_string(SnowMaterialReference.size()) +
                         " snowy references; the extra ones are left alone");
  std::size_t n = std::min(DefaultSnowComponentMaterial.size(), SnowMaterialReference.size());
  for (std::size_t i = 0; i < n; ++i) {
    engine::Material* m = DefaultSnowComponentMaterial[i].get();
    const engine::Material* ref = SnowMaterialReference[i].get();
    // An empty slot on either side skips that pair alone, so later pairs keep their index.
    if (!m || !ref) continue;
    for (const char* p : {_topSnowIntensity, _topSnowNoiseIntensity, _sideSnowIntensity})
      m->SetFloat(p, ref->GetFloat(p));
  }
  if (FloorMaterial) {
    FloorMaterial->SetMainTexture(SnowTexture);
    FloorMaterial->SetFloat(_topSnowNoiseIntensity, 0.f);
  }
}

void SnowMaterialSetter::SetSunnyDay() {
  // No reference is needed here, so this list is walked to its full length, past any pairing
  // limit.
  for (auto& m : DefaultSnowComponentMaterial)
    if (m)
      for (const char* p : {_topSnowIntensity, _topSnowNoiseIntensity, _sideSnowIntensity})
        m->SetFloat(p, 0.f);
  if (FloorMaterial) FloorMaterial->SetMainTexture(FloorTexture);
}
