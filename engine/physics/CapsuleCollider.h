#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule around `center` along `direction` (0 = x, 1 = y, 2 = z): `height` is the whole
// length, caps included (never less than twice the radius), `radius` scales with the larger of
// the two other scale components, `height` with the scale along the axis.
class CapsuleCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float r);
  float height() const { return height_; }
  void SetHeight(float h);
  int direction() const { return direction_; }
  void SetDirection(int axis);

  std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;
  glm::vec3 ClosestPointLocal(const glm::vec3& p, const glm::vec3& scale) const override;
  glm::vec3 HalfExtentsLocal(const glm::vec3& scale) const override;
  // Scaled radius and half the distance between the two cap centres.
  float ScaledRadius(const glm::vec3& scale) const;
  float ScaledHalfSegment(const glm::vec3& scale) const;

 private:
  float radius_ = 0.5f;
  float height_ = 2.f;
  int direction_ = 1;
};

}  // namespace engine
