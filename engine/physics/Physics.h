#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// Queries of the physics world and its settings.
//
// Layer masks are raw 32-bit masks: bit n selects the colliders whose object is on layer n.
// The default mask is every layer but 2, the layer ray casts skip. "Unlimited" distances are
// capped at kMaxDistance. Rays meet boxes, spheres and capsules exactly; a surface a ray reaches
// only at its very end (within a hundred-thousandth of its length) is not hit, so a line to a
// point on the ground does not hit the ground. Triggers are hit unless the query says Ignore, or
// says UseGlobal while `queriesHitTriggers` is false. A collider that contains the query's origin
// is never reported (for sphere casts: a collider the sphere already overlaps at its start). Zero
// directions and negative distances find nothing.
class Physics {
 public:
  static constexpr std::uint32_t DefaultRaycastLayers = ~(1u << 2);
  static constexpr std::uint32_t AllLayers = 0xFFFFFFFFu;
  static constexpr std::uint32_t IgnoreRaycastLayer = 1u << 2;
  static constexpr float kMaxDistance = 10000.f;
  static constexpr float kInfinity = 1e30f;

  static glm::vec3 gravity;        // (0, -9.81, 0)
  static bool queriesHitTriggers;  // true

  // The layer-collision matrix: pairs of layers that ignore each other make no contacts and no
  // contact callbacks. Symmetric; layers outside 0..31 are ignored (and read as colliding).
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);
  // Every layer that collides with `layer`, as a mask.
  static std::uint32_t GetLayerCollisionMask(int layer);

  static bool Raycast(const glm::vec3& origin, const glm::vec3& direction,
                      float maxDistance = kInfinity, std::uint32_t layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                      float maxDistance = kInfinity, std::uint32_t layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Ray& ray, float maxDistance = kInfinity,
                      std::uint32_t layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                      std::uint32_t layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  // Every hit along the ray, nearest first, one per collider.
  static std::vector<RaycastHit> RaycastAll(
      const Ray& ray, float maxDistance = kInfinity, std::uint32_t layerMask = DefaultRaycastLayers,
      QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  static std::vector<RaycastHit> RaycastAll(
      const glm::vec3& origin, const glm::vec3& direction, float maxDistance = kInfinity,
      std::uint32_t layerMask = DefaultRaycastLayers,
      QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  // A ray from `start` to `end`.
  static bool Linecast(const glm::vec3& start, const glm::vec3& end,
                       std::uint32_t layerMask = DefaultRaycastLayers,
                       QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  static bool Linecast(const glm::vec3& start, const glm::vec3& end, RaycastHit& hit,
                       std::uint32_t layerMask = DefaultRaycastLayers,
                       QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  // A sphere swept along the ray; `distance` is how far the sphere's centre travelled.
  static bool SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                         RaycastHit& hit, float maxDistance = kInfinity,
                         std::uint32_t layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  static bool SphereCast(const Ray& ray, float radius, RaycastHit& hit,
                         float maxDistance = kInfinity,
                         std::uint32_t layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  // Colliders touching or inside the sphere, each once. Raw pointers: use them within the call.
  static std::vector<Collider*> OverlapSphere(
      const glm::vec3& position, float radius, std::uint32_t layerMask = AllLayers,
      QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  static bool CheckSphere(const glm::vec3& position, float radius,
                          std::uint32_t layerMask = DefaultRaycastLayers,
                          QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);

  // Copies moved transforms into the world now (queries and steps do it themselves).
  static void SyncTransforms();

  // Whether a query with this setting sees triggers.
  static bool HitsTriggers(QueryTriggerInteraction q);
  static void ResetSettings();

 private:
  static std::array<std::uint32_t, 32> layerMasks_;
};

}  // namespace engine
