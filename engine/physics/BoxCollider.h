#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` (object space, scaled by the object's lossy scale) around `center`.
class BoxCollider : public Collider {
 public:
  glm::vec3 size() const { return size_; }
  void SetSize(const glm::vec3& s);

  std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;
  glm::vec3 ClosestPointLocal(const glm::vec3& p, const glm::vec3& scale) const override;
  glm::vec3 HalfExtentsLocal(const glm::vec3& scale) const override;

 private:
  glm::vec3 size_{1.f};
};

}  // namespace engine
