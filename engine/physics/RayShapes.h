#pragma once

#include <glm/glm.hpp>

class btCollisionObject;

namespace engine {

// Exact ray tests against the primitives colliders are made of, in closed form: a slab test for
// boxes, a quadratic for spheres, the side of a cylinder and two sphere caps for capsules.
//
// Rays run from `origin` along the unit `direction` up to `maxDistance`. A ray that starts
// strictly inside a primitive finds nothing (it never enters it); one that only touches the
// surface (grazes a sphere, runs along a face of a box) hits where it touches. The normal is
// the outward unit normal of the surface at the hit.
class RayShapes {
 public:
  struct Hit {
    float distance = 0.f;
    glm::vec3 normal{0.f};
  };

  // In the primitive's own frame: centred on the origin, its axes the frame's axes.
  static bool Box(const glm::vec3& origin, const glm::vec3& direction, const glm::vec3& half,
                  float maxDistance, Hit& hit);
  static bool Sphere(const glm::vec3& origin, const glm::vec3& direction, float radius,
                     float maxDistance, Hit& hit);
  // `halfSegment`: half the distance between the caps' centres, along `axis` (0 = x, 1 = y,
  // 2 = z).
  static bool Capsule(const glm::vec3& origin, const glm::vec3& direction, float radius,
                      float halfSegment, int axis, float maxDistance, Hit& hit);

  // A world-space ray against a collision object as the physics world holds it: its pose, and
  // the box, sphere or capsule it was built with (alone or as a compound's children, each with
  // its offset). A shape of any other kind is left to Bullet's own ray test.
  static bool Object(const btCollisionObject* object, const glm::vec3& origin,
                     const glm::vec3& direction, float maxDistance, Hit& hit);
};

}  // namespace engine
