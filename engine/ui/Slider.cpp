/*
 * Maps a value in a range to the fill and handle anchors, and pointer positions back to a value.
 * Changes from code, pointer or range all pass through Set, which stores, redraws and notifies
 * only when the resulting value differs.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void Slider::Set(float v, bool notify) {
  if (std::isnan(v)) return;
  // Sorted because the minimum may be set above the maximum, for instance while the two are being
  // changed one after the other.
  float lo = std::min(min_, max_), hi = std::max(min_, max_);
  v = Mathf::Clamp(v, lo, hi);
  if (whole_) v = std::round(v);
  if (v == value_) return;
  value_ = v;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float v) {
  Set(v, true);
}

void Slider::SetValueWithoutNotify(float v) {
  Set(v, false);
}

void Slider::SetMinValue(float v) {
  if (std::isnan(v)) return;
  min_ = v;
  Set(value_, true);
  // Set returns early when the value still fits, yet its relative place has moved: 5 in 0..10 sits
  // at 0.5, but in 0..20 at 0.25.
  UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
  if (std::isnan(v)) return;
  max_ = v;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
  whole_ = v;
  // Rounds the current value when turned on; turning it off doesn't bring the lost fraction back.
  Set(value_, true);
}

float Slider::normalizedValue() const {
  // An empty range has no width to divide by.
  return min_ == max_ ? 0.f : Mathf::InverseLerp(min_, max_, value_);
}

void Slider::SetNormalizedValue(float v) {
  SetValue(Mathf::Lerp(min_, max_, v));
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  UpdateFromPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
  UpdateFromPointer(eventData);
}

void Slider::UpdateFromPointer(const PointerEventData& eventData) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  auto* rt = GetComponent<RectTransform>();
  glm::vec2 local;
  if (!rt || !RectTransformUtility::ScreenPointToLocalPointInRectangle(
                 rt, eventData.position, eventData.pressEventCamera.get(), local))
    return;
  Rect r = rt->rect();
  bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  float extent = horizontal ? r.width : r.height;
  if (extent <= 0.f) return;
  float t = horizontal ? (local.x - r.x) / r.width : (local.y - r.y) / r.height;
  // Reversed directions measure from the far end, so 0.25 along the rectangle becomes 0.75.
  if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) t = 1.f - t;
  SetNormalizedValue(Mathf::Clamp01(t));
}

void Slider::UpdateVisuals() {
  float t = normalizedValue();
  bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  int axis = horizontal ? 0 : 1;
  if (RectTransform* fill = fillRect.get()) {
    glm::vec2 lo(0.f), hi(1.f);
    // The fill grows from the end where the value is lowest: at 0.25 it covers 0..0.25, or 0.75..1
    // when reversed.
    if (reversed)
      lo[axis] = 1.f - t;
    else
      hi[axis] = t;
    fill->SetAnchors(lo, hi);
  }
  if (RectTransform* handle = handleRect.get()) {
    glm::vec2 lo(0.f), hi(1.f);
    // Both anchors meet at one point on the axis, so the handle's length along it doesn't come
    // from the anchors.
    lo[axis] = hi[axis] = reversed ? 1.f - t : t;
    handle->SetAnchors(lo, hi);
  }
}

}  // namespace engine
