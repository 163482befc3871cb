#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Event.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A bar whose handle covers `size` of its length at `value` (0..1) along it; a press or drag
// moves the value. With numberOfSteps above 1 the value snaps to that many even steps. A change
// raises onValueChanged once; SetValueWithoutNotify raises nothing.
class Scrollbar : public Selectable, public IDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Event<float> onValueChanged;
  Direction direction = Direction::LeftToRight;
  Ref<RectTransform> handleRect;
  int numberOfSteps = 0;

  float value() const { return value_; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float size() const { return size_; }
  void SetSize(float v);

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;

 private:
  void Set(float v, bool notify);
  void UpdateFromPointer(const PointerEventData& eventData);
  void UpdateVisuals();
  float value_ = 0.f;
  float size_ = 0.2f;
};

}  // namespace engine
