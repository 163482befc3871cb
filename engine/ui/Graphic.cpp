/*
 * Decides whether a graphic is drawn and whether a screen point hits it. A hit test first projects
 * the point into the graphic's own rectangle, then climbs the parent chain, where an enabled mask
 * can still reject it. Visibility is a separate question: the raycast looks at neither IsVisible
 * nor raycastTarget, so that is left to its caller.
 */
#include "engine/ui/Graphic.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
  return GetComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
  return GetComponentInParent<Canvas>();
}

bool Graphic::IsVisible() const {
  if (!isActiveAndEnabled()) return false;
  Canvas* c = canvas();
  return c && c->isShown() && CanvasGroup::EffectiveAlpha(this) > 0.f;
}

bool Graphic::RectangleContains(const RectTransform& rt, glm::vec2 screenPoint,
                                const Camera* eventCamera) const {
  glm::vec3 world;
  if (!RectTransformUtility::ScreenPointToWorldPointInRectangle(&rt, screenPoint, eventCamera,
                                                                world))
    return false;
  // As Transform::InverseTransformPoint, with the inverse kept.
  const Transform* t = rt.transform();
  const std::uint64_t stamp = t->chainChangeStamp();
  // The stored stamp starts at all ones, so the identity matrix it is paired with at first is not
  // taken for a computed inverse.
  if (stamp != worldToLocalStamp_) {
    worldToLocal_ = t->worldToLocalMatrix();
    worldToLocalStamp_ = stamp;
  }
  const glm::vec3 local = glm::vec3(worldToLocal_ * glm::vec4(world, 1.f));
  // A matrix without an inverse, as from a zero scale, can give infinities or NaN here, which
  // count as a miss.
  if (!std::isfinite(local.x) || !std::isfinite(local.y)) return false;
  return rt.rect().Contains(glm::vec2(local));
}

bool Graphic::Raycast(glm::vec2 screenPoint, const Camera* eventCamera) const {
  RectTransform* rt = rectTransform();
  if (!rt || !RectangleContains(*rt, screenPoint, eventCamera)) return false;
  // The walk starts at the graphic's own object, so a mask beside the graphic clips it too.
  for (Transform* t = transform(); t; t = t->parent()) {
    auto* mask = t->gameObject()->GetComponent<RectMask2D>();
    if (!mask || !mask->enabled()) continue;
    auto* maskRect = t->gameObject()->GetComponent<RectTransform>();
    if (maskRect &&
        !RectTransformUtility::RectangleContainsScreenPoint(maskRect, screenPoint, eventCamera))
      return false;
  }
  return true;
}

}  // namespace engine
