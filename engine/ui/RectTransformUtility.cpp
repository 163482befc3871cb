/*
 * Turns a screen point into a point on a rectangle's plane by casting a view ray and intersecting
 * it with that plane. The local conversion builds on the world one, and the containment test
 * builds on the local one, so a failed intersection makes all three return false. Nothing is
 * written to an output argument until its value has passed the checks.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/core/Ray.h"
#include "engine/core/Transform.h"
#include "engine/presentation/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect,
                                                              glm::vec2 screenPoint,
                                                              const Camera* camera,
                                                              glm::vec3& worldPoint) {
  if (!rect) return false;
  // Comes before the transform is read, so the intersection uses whatever this call brings up to
  // date.
  Canvas::RefreshRootOf(rect);
  // An overlay is looked at straight along +z from in front of every canvas.
  Ray ray = camera ? camera->ScreenPointToRay({screenPoint, 0.f})
                   : Ray({screenPoint.x, screenPoint.y, -100000.f}, {0.f, 0.f, 1.f});
  const Transform* t = rect->transform();
  glm::vec3 normal = t->rotation() * glm::vec3(0.f, 0.f, 1.f);
  float denom = glm::dot(ray.direction, normal);
  // A ray nearly parallel to the plane has no usable intersection, and dividing by so small a
  // value would blow up.
  if (std::fabs(denom) < 1e-6f) return false;
  float distance = glm::dot(t->position() - ray.origin, normal) / denom;
  // A negative distance puts the plane behind the ray's origin. For an unrotated overlay rectangle
  // at z 0, the distance is 100000 / 1, giving (x, y, 0).
  if (!std::isfinite(distance) || distance < 0.f) return false;
  worldPoint = ray.GetPoint(distance);
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect,
                                                              glm::vec2 screenPoint,
                                                              const Camera* camera,
                                                              glm::vec2& localPoint) {
  glm::vec3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
  glm::vec3 local = rect->transform()->InverseTransformPoint(world);
  // Only x and y are returned, so z isn't checked.
  if (!std::isfinite(local.x) || !std::isfinite(local.y)) return false;
  localPoint = glm::vec2(local);
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect,
                                                        glm::vec2 screenPoint,
                                                        const Camera* camera) {
  glm::vec2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
  return rect->rect().Contains(local);
}

glm::vec2 RectTransformUtility::WorldToScreenPoint(const Camera* camera,
                                                   const glm::vec3& worldPoint) {
  if (!camera) return glm::vec2(worldPoint);
  return glm::vec2(camera->WorldToScreenPoint(worldPoint));
}

}  // namespace engine
