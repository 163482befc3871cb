#include "engine/ui/Graphic.h"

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

bool Graphic::Raycast(glm::vec2 screenPoint, const Camera* eventCamera) const {
  RectTransform* rt = rectTransform();
  if (!rt || !RectTransformUtility::RectangleContainsScreenPoint(rt, screenPoint, eventCamera))
    return false;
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
