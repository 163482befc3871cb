#pragma once

#include "engine/core/Prefab.h"
#include "scenes/PresentationData.h"

namespace engine {
class GameObject;
}
class MonsterController;

// The scene's impact effects as root "ImpactEffects" (Ostrel::HitFXManager, GunCollisionEffect,
// DecalsManager, BloodSplatMaker) with the children "MetalBurst", "WallBurst", "WoodBurst"
// (the bursts' particle systems), "Splats" (the splat pool's parent) and "Droplet0".. (the
// blood droplets: kinematic bodies with a small trigger sphere on layer 2, so no ray meets
// them and their own line test finds where they land).
class ImpactEffectsPrefab {
 public:
  static engine::Prefab Make(const PresentationData& data);
  // A soldier's presentation parts: the snap zones "HeadSnap" and "BodySnap" (triggers on
  // layer 24, centred at `headCentre` and `bodyCentre`, off until an opponent is enabled), its
  // blood system "BloodBurst" and its respawn glow.
  static void AddToSoldier(engine::GameObject& soldier, MonsterController& controller,
                           const PresentationData& data, glm::vec3 headCentre,
                           glm::vec3 bodyCentre);
};
