#pragma once

namespace engine {
class GameObject;
}

// What a map scene adds to its bare layout objects.
namespace scenes {

// A health-kit trigger becomes a pickup: HealthIncreaserPackageManager with its shown box
// "HealBox" and glow "HealthGlowParticle", and the nova "HealNovaParticle" shown on pickup.
void FitHealthKit(engine::GameObject& kit);

// The played part's drum root gets its DrumObjectsGetter, with one hidden arrow pointer
// "ArrowPointer" over each drum.
void FitDrums(engine::GameObject& drums);

}  // namespace scenes
