#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace engine {
class Material;
class SkinnedMeshRenderer;
}  // namespace engine

// The glow that marks a respawned soldier: the glow material is added to the body for 2 s,
// then faded out frame by frame, and the body's own materials come back.
class ReviveShaderManager : public engine::Component {
 public:
  static constexpr float kGlowPower = 1.4f;
  static constexpr float kGlowSeconds = 2.f;
  static constexpr float kFadeStep = 0.025f;

  engine::Ref<engine::SkinnedMeshRenderer> _thisMeshRenderer;
  std::shared_ptr<engine::Material> GlowMaterial;
  std::vector<std::shared_ptr<engine::Material>> _onlySoldier, _soldierWithGlow;

  void ShowGlowBorder();
  void ShowGlowForNightMode();

  void Start() override;

 private:
  void BuildMaterialSets();
  engine::Coroutine Glow();
  engine::CoroutineHandle _glow;
  bool _built = false;
};
