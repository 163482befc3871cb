#include "scenes/MapScenePlacements.h"

#include <glm/glm.hpp>

#include <string>

#include "combat/HIdingSpot.h"
#include "combat/HidingPositions.h"
#include "engine/Engine.h"
#include "match/DrumObjectsGetter.h"
#include "match/HealthIncreaserPackageManager.h"

namespace scenes {

namespace {
constexpr float kArrowHeight = 2.f;
constexpr float kSpotClearance = 1.f;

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

void AddHidingSpots(const MapLayout& layout) {
  engine::GameObject* root = engine::GameObject::Create("HidingPositions");
  root->AddComponent<HidingPositions>();
  const bool perPart = layout.parts.size() > 1;
  for (std::size_t i = 0; i < layout.parts.size(); ++i) {
    engine::GameObject* group =
        perPart ? engine::GameObject::Create("Part" + std::to_string(i + 1) + "Spots",
                                             root->transform())
                : root;
    for (const MapLayout::Box& box : layout.parts[i].cover) {
      const float ground = box.center.y - box.size.y / 2.f;
      const float dx = box.size.x / 2.f + kSpotClearance;
      const float dz = box.size.z / 2.f + kSpotClearance;
      for (const glm::vec2 side :
           {glm::vec2(-dx, 0.f), glm::vec2(dx, 0.f), glm::vec2(0.f, -dz), glm::vec2(0.f, dz)}) {
        engine::GameObject* spot = engine::GameObject::Create("HidingSpot", group->transform());
        spot->transform()->SetPosition({box.center.x + side.x, ground, box.center.z + side.y});
        spot->AddComponent<HIdingSpot>();
      }
    }
  }
}

}  // namespace scenes
