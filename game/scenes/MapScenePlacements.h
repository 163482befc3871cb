#pragma once

#include <string_view>

#include "scenes/MapLayout.h"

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

// "HidingPositions": a HIdingSpot a metre beyond each side face of every cover box, at the
// ground; on a map of two parts, one child of spots per part in part order.
void AddHidingSpots(const MapLayout& layout);

// "ImageEffectsReference": the map's reference camera (ValuesForMobilePostProcessingGetter,
// switched off at its start) with a MobilePostProcessing carrying the map's look from
// data/image_effects.json, which the gameplay camera copies.
void AddImageEffectsReference(std::string_view map);

// "HelicopterAndCarSounds": the map's vehicle ambience holder, which the sound manager silences
// at a match's end.
void AddVehicleSounds();

}  // namespace scenes
