/*
 * Equips a map with its gameplay objects. The Fit functions extend an object the caller already
 * has, while the Add functions create new parentless ones. Fields that refer to other objects or
 * components are set here by pointer as those are created, and no function keeps state for
 * another. Hiding spots are computed from the layout's cover boxes, and the image effects are the
 * one part that reads a data file.
 */
#include "scenes/MapScenePlacements.h"

#include <glm/glm.hpp>

#include <string>

#include "combat/HIdingSpot.h"
#include "combat/HidingPositions.h"
#include "core/EditorDataFile.h"
#include "engine/Engine.h"
#include "engine/presentation/Camera.h"
#include "engine/presentation/Material.h"
#include "match/DrumObjectsGetter.h"
#include "match/HealthIncreaserPackageManager.h"
#include "match/MobilePostProcessing.h"
#include "match/ValuesForMobilePostProcessingGetter.h"
#include "missions/HelicopterAndCarSounds.h"

namespace scenes {

namespace {
constexpr float kArrowHeight = 2.f;
constexpr float kSpotClearance = 1.f;

// Places the child at the parent's origin, so a caller that wants an offset must set the local
// position afterwards, as FitDrums does for its arrows.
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
  // Starts inactive, unlike the box and the glow, so it stays unseen until something activates the
  // object.
  pickup->HealNovaParticle = Child("HealNovaParticle", kit, false);
}

void FitDrums(engine::GameObject& drums) {
  auto* getter = drums.AddComponent<DrumObjectsGetter>();
  // The arrows are added under each drum and not under the root being walked, so childCount stays
  // the same during the loop. ArrowPointers ends up in the drums' child order.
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
  // With a single part the spots hang directly under the root. With more, each part gets its own
  // group even when it has no cover, so the child index still equals the part index: parts[0]
  // becomes "Part1Spots".
  const bool perPart = layout.parts.size() > 1;
  for (std::size_t i = 0; i < layout.parts.size(); ++i) {
    engine::GameObject* group =
        perPart ? engine::GameObject::Create("Part" + std::to_string(i + 1) + "Spots",
                                             root->transform())
                : root;
    for (const MapLayout::Box& box : layout.parts[i].cover) {
      // Half the height below the centre is the box's underside: a centre at y 1.5 with height 3
      // gives 0.
      const float ground = box.center.y - box.size.y / 2.f;
      // Measured from the centre, so half the size comes first: a box 4 wide gives 2 + 1 = 3, one
      // unit past its face.
      const float dx = box.size.x / 2.f + kSpotClearance;
      const float dz = box.size.z / 2.f + kSpotClearance;
      // The second component of each pair is an offset along z, not y. The order is -x, +x, -z,
      // +z.
      for (const glm::vec2 side :
           {glm::vec2(-dx, 0.f), glm::vec2(dx, 0.f), glm::vec2(0.f, -dz), glm::vec2(0.f, dz)}) {
        engine::GameObject* spot = engine::GameObject::Create("HidingSpot", group->transform());
        // A world position, so the group's own transform does not shift the spot.
        spot->transform()->SetPosition({box.center.x + side.x, ground, box.center.z + side.y});
        spot->AddComponent<HIdingSpot>();
      }
    }
  }
}

// The camera and the effect are complete before the settings are read, so a map without settings
// still gets a usable reference with the effect's starting values.
void AddImageEffectsReference(std::string_view map) {
  engine::GameObject* g = engine::GameObject::Create("ImageEffectsReference");
  auto* getter = g->AddComponent<ValuesForMobilePostProcessingGetter>();
  getter->ThisCamera = g->AddComponent<engine::Camera>();
  auto* look = g->AddComponent<MobilePostProcessing>();
  getter->ScenePostProcessing = look;
  look->material = engine::Material::Create("Custom/MobilePostProcessing");

  EditorDataFile data("image_effects.json");
  const nlohmann::json* settings = data.Object(data.root(), "", map, false);
  if (!settings) return;
  const std::string where(map);
  // A setting the map leaves out keeps the effect's own starting value.
  for (auto [flag, key] :
       {std::pair{&look->Blur, "Blur"}, std::pair{&look->Bloom, "Bloom"},
        std::pair{&look->LUT, "LUT"}, std::pair{&look->ImageFiltering, "ImageFiltering"},
        std::pair{&look->ChromaticAberration, "ChromaticAberration"},
        std::pair{&look->Distortion, "Distortion"}, std::pair{&look->Vignette, "Vignette"}})
    if (settings->contains(key)) *flag = data.Bool(*settings, where, key, *flag);
  // A number is read only if it has a pair here, so a new setting needs one too. All of them are
  // passed the same bounds, -10 to 10; a setting that needs a wider range cannot simply join this
  // list.
  for (auto [value, key] :
       {std::pair{&look->BlurAmount, "BlurAmount"}, std::pair{&look->BloomAmount, "BloomAmount"},
        std::pair{&look->BloomDiffuse, "BloomDiffuse"},
        std::pair{&look->BloomThreshold, "BloomThreshold"},
        std::pair{&look->BloomSoftness, "BloomSoftness"}, std::pair{&look->LutAmount, "LutAmount"},
        std::pair{&look->Contrast, "Contrast"}, std::pair{&look->Brightness, "Brightness"},
        std::pair{&look->Saturation, "Saturation"}, std::pair{&look->Exposure, "Exposure"},
        std::pair{&look->Gamma, "Gamma"}, std::pair{&look->Sharpness, "Sharpness"},
        std::pair{&look->Offset, "Offset"},
        std::pair{&look->FishEyeDistortion, "FishEyeDistortion"},
        std::pair{&look->GlitchAmount, "GlitchAmount"},
        std::pair{&look->LensDistortion, "LensDistortion"},
        std::pair{&look->VignetteAmount, "VignetteAmount"},
        std::pair{&look->VignetteSoftness, "VignetteSoftness"}})
    if (settings->contains(key)) *value = data.Float(*settings, where, key, *value, -10.f, 10.f);
}

void AddVehicleSounds() {
  engine::GameObject::Create("HelicopterAndCarSounds")->AddComponent<HelicopterAndCarSounds>();
}

}  // namespace scenes
