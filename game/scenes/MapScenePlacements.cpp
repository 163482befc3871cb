#include "scenes/MapScenePlacements.h"

#include <glm/glm.hpp>

#include "engine/Engine.h"
#include "match/DrumObjectsGetter.h"
#include "match/HealthIncreaserPackageManager.h"

namespace scenes {

namespace {
constexpr float kArrowHeight = 2.f;

engine::GameObject* Child(const char* name, engine::GameObject& parent, bool active) {
  engine::GameObject* g = engine::GameObject::Create(name, parent.transform());
  g->transform()->SetLocalPosition(glm::vec3(0.f));
  g->SetActive(active);
  return g;
}
}  // namespace

void FitHealthKit(engine::GameObject& kit) {
  auto* pickup = kit.AddComponent<HealthIncreaserPackageManager>();
  pickup->HealBox = Child("HealBox", kit, true);
  pickup->HealthGlowPatricle = Child("HealthGlowParticle", kit, true);
  pickup->HealNovaParticle = Child("HealNovaParticle", kit, false);
}

void FitDrums(engine::GameObject& drums) {
  auto* getter = drums.AddComponent<DrumObjectsGetter>();
  for (int i = 0; i < drums.transform()->childCount(); ++i) {
    engine::GameObject* drum = drums.transform()->GetChild(i)->gameObject();
    engine::GameObject* arrow = Child("ArrowPointer", *drum, true);
    arrow->transform()->SetLocalPosition({0.f, kArrowHeight, 0.f});
    getter->ArrowPointers.emplace_back(arrow);
  }
}

}  // namespace scenes
