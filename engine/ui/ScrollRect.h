#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Event.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace engine {

// A scroll view: dragging moves `content` inside `viewport` (its own rectangle when unset) along
// the allowed axes. With the clamped and elastic movement types the content never leaves the
// viewport's bounds (elastic does not overshoot here); after a drag it coasts with `velocity`,
// slowing by `decelerationRate` per second, when inertia is on.
//
// normalizedPosition: 0 shows the content's left / bottom edge, 1 its right / top edge; 0 when
// the content fits. Any change of it raises onValueChanged once, in the frame's LateUpdate, and
// moves the scrollbars; moving a scrollbar moves the content.
class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  bool inertia = true;
  float decelerationRate = 0.135f;
  glm::vec2 velocity{0.f};
  Event<glm::vec2> onValueChanged;

  Ref<Scrollbar> horizontalScrollbar() const { return hBar_; }
  Ref<Scrollbar> verticalScrollbar() const { return vBar_; }
  void SetHorizontalScrollbar(Scrollbar* bar);
  void SetVerticalScrollbar(Scrollbar* bar);

  glm::vec2 normalizedPosition() const;
  void SetNormalizedPosition(glm::vec2 p);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float v);
  void SetVerticalNormalizedPosition(float v);
  void StopMovement() { velocity = glm::vec2(0.f); }

  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  RectTransform* View() const;
  // Content and view bounds in the view's local space.
  Rect ContentBounds() const;
  // Moves the content by `delta` in view space.
  void MoveContent(glm::vec2 delta);
  void Clamp();
  void BindBar(Ref<Scrollbar>& slot, int& listener, Scrollbar* bar, int axis);
  void SyncBars();

  bool dragging_ = false;
  glm::vec2 pointerStart_{0.f};
  glm::vec2 lastContentPos_{0.f};
  glm::vec2 lastNormalized_{-1.f};
  Ref<Scrollbar> hBar_, vBar_;
  int hListener_ = 0, vListener_ = 0;
  bool syncing_ = false;
};

}  // namespace engine
