#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere of `radius` around `center`; the radius scales with the largest scale component.
class SphereCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float r);

  std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;
  glm::vec3 ClosestPointLocal(const glm::vec3& p, const glm::vec3& scale) const override;
  glm::vec3 HalfExtentsLocal(const glm::vec3& scale) const override;
  float ScaledRadius(const glm::vec3& scale) const;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
