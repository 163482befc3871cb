/*
 * Keeps a value and a handle size, both within 0..1, and draws them by setting the handle's
 * anchors. Pointer input is converted to a value and goes through the same Set as calls from code,
 * which clamps, snaps and drops unchanged values before anyone is notified.
 */
#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void Scrollbar::Set(float v, bool notify) {
  if (std::isnan(v)) return;
  v = Mathf::Clamp01(v);
  if (numberOfSteps > 1) {
    float steps = static_cast<float>(numberOfSteps - 1);
    // Five steps leave four intervals, so 0.3 becomes round(1.2) / 4 = 0.25.
    v = std::round(v * steps) / steps;
  }
  // Compared after snapping, so a drag within one step raises nothing.
  if (v == value_) return;
  value_ = v;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Scrollbar::SetValue(float v) {
  Set(v, true);
}

void Scrollbar::SetValueWithoutNotify(float v) {
  Set(v, false);
}

void Scrollbar::SetSize(float v) {
  if (std::isnan(v)) return;
  size_ = Mathf::Clamp01(v);
  UpdateVisuals();
}

void Scrollbar::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  UpdateFromPointer(eventData);
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
  UpdateFromPointer(eventData);
}

void Scrollbar::UpdateFromPointer(const PointerEventData& eventData) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  auto* rt = GetComponent<RectTransform>();
  glm::vec2 local;
  if (!rt || !RectTransformUtility::ScreenPointToLocalPointInRectangle(
                 rt, eventData.position, eventData.pressEventCamera.get(), local))
    return;
  Rect r = rt->rect();
  bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  float length = horizontal ? r.width : r.height;
  // The handle's start can travel only the length it doesn't cover. With length 200 and size 0.2
  // that is 160, and a pointer at 100 gives (100 - 20) / 160 = 0.5.
  float free = length * (1.f - size_);
  if (free <= 0.f) return;
  // The handle's centre follows the pointer.
  float along = (horizontal ? local.x - r.x : local.y - r.y) - length * size_ * 0.5f;
  float t = along / free;
  if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) t = 1.f - t;
  // Pointers beyond either end give values outside 0..1, which Set clamps.
  SetValue(t);
}

void Scrollbar::UpdateVisuals() {
  RectTransform* handle = handleRect.get();
  if (!handle) return;
  bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  int axis = horizontal ? 0 : 1;
  // At value 1 and size 0.2 the handle spans 0.8..1, so it stays inside the bar.
  float start = (1.f - size_) * (reversed ? 1.f - value_ : value_);
  glm::vec2 lo(0.f), hi(1.f);
  lo[axis] = start;
  hi[axis] = start + size_;
  handle->SetAnchors(lo, hi);
}

}  // namespace engine
