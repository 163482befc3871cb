#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Event.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A value between a minimum and a maximum, set by code or by a pointer pressing or dragging
// along the slider's rectangle. A change of value (after clamping, and rounding for whole
// numbers) raises onValueChanged once; setting the same value, or SetValueWithoutNotify, raises
// nothing. Changing the range clamps the value, which notifies like any change.
class Slider : public Selectable, public IDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Event<float> onValueChanged;
  Direction direction = Direction::LeftToRight;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;

  float value() const { return value_; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  void SetMinValue(float v);
  void SetMaxValue(float v);
  bool wholeNumbers() const { return whole_; }
  void SetWholeNumbers(bool v);
  // 0..1 across the range (0 for an empty range).
  float normalizedValue() const;
  void SetNormalizedValue(float v);

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;

 private:
  void Set(float v, bool notify);
  void UpdateFromPointer(const PointerEventData& eventData);
  void UpdateVisuals();

  float value_ = 0.f;
  float min_ = 0.f;
  float max_ = 1.f;
  bool whole_ = false;
};

}  // namespace engine
