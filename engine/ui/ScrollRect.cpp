/*
 * Scrolls by moving the content's transform, with every offset and limit measured in the view's
 * local space. Dragging moves the content at once, while LateUpdate derives the velocity from that
 * movement, coasts after release and reports position changes. The normalized position is never
 * stored as the state: it is computed from the current bounds, and the copy kept from the last
 * frame only detects changes. Scrollbars feed back through the same normalized position.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

RectTransform* ScrollRect::View() const {
  if (RectTransform* v = viewport.get()) return v;
  return GetComponent<RectTransform>();
}

// Takes the smallest box around the content's corners after bringing them into view space, so
// rotated or scaled content is measured by its enclosing box. Without a view or content the result
// is an empty rectangle.
Rect ScrollRect::ContentBounds() const {
  RectTransform* view = View();
  RectTransform* c = content.get();
  if (!view || !c) return {};
  glm::vec2 lo(INFINITY), hi(-INFINITY);
  for (const glm::vec3& corner : c->GetWorldCorners()) {
    glm::vec2 p(view->transform()->InverseTransformPoint(corner));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void ScrollRect::MoveContent(glm::vec2 delta) {
  RectTransform* view = View();
  RectTransform* c = content.get();
  if (!view || !c || !std::isfinite(delta.x) || !std::isfinite(delta.y)) return;
  // The delta goes through world space because localPosition is expressed in the parent's space,
  // whose scale or rotation can differ from the view's. It's transformed as a vector, so the
  // view's position isn't added.
  glm::vec3 world = view->transform()->TransformVector({delta, 0.f});
  Transform* parent = c->transform()->parent();
  glm::vec3 local = parent ? parent->InverseTransformVector(world) : world;
  c->transform()->SetLocalPosition(c->transform()->localPosition() + local);
}

// Works per axis: with a view of 0..100 and content at 20..320, the gap at the low edge gives a
// delta of -20.
void ScrollRect::Clamp() {
  if (movementType == MovementType::Unrestricted) return;
  RectTransform* view = View();
  if (!view || !content) return;
  Rect v = view->rect();
  Rect b = ContentBounds();
  glm::vec2 delta(0.f);
  for (int i = 0; i < 2; ++i) {
    float vMin = v.min()[i], vMax = v.max()[i], cMin = b.min()[i], cMax = b.max()[i];
    if (cMax - cMin <= vMax - vMin) {
      // Content that fits rests at the left, or the top.
      delta[i] = i == 0 ? vMin - cMin : vMax - cMax;
    } else if (cMin > vMin) {
      delta[i] = vMin - cMin;
    } else if (cMax < vMax) {
      delta[i] = vMax - cMax;
    }
    // Stops coasting on the corrected axis only, so the other one can go on moving.
    if (delta[i] != 0.f) velocity[i] = 0.f;
  }
  if (delta != glm::vec2(0.f)) MoveContent(delta);
}

glm::vec2 ScrollRect::normalizedPosition() const {
  RectTransform* view = View();
  if (!view || !content) return glm::vec2(0.f);
  Rect v = view->rect();
  Rect b = ContentBounds();
  glm::vec2 n(0.f);
  for (int i = 0; i < 2; ++i) {
    float hidden = b.size()[i] - v.size()[i];
    // With a view starting at 0, 100 wide, and content 300 wide starting at -50, 200 is hidden and
    // the result is 50 / 200 = 0.25. Unrestricted movement can give values outside 0..1.
    if (hidden > 0.f) n[i] = (v.min()[i] - b.min()[i]) / hidden;
  }
  return n;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 p) {
  RectTransform* view = View();
  if (!view || !content) return;
  Rect v = view->rect();
  Rect b = ContentBounds();
  glm::vec2 delta(0.f);
  for (int i = 0; i < 2; ++i) {
    float hidden = b.size()[i] - v.size()[i];
    // An axis with nothing hidden, or given NaN, keeps its place.
    if (hidden <= 0.f || std::isnan(p[i])) continue;
    // Inverse of normalizedPosition: 0.25 with 200 hidden puts the content's low edge 50 below the
    // view's.
    float target = v.min()[i] - Mathf::Clamp01(p[i]) * hidden;
    delta[i] = target - b.min()[i];
  }
  MoveContent(delta);
  // Otherwise leftover inertia would carry the content away from the requested position.
  velocity = glm::vec2(0.f);
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) {
  SetNormalizedPosition({x, normalizedPosition().y});
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
  SetNormalizedPosition({normalizedPosition().x, y});
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  if (!isActiveAndEnabled()) return;
  glm::vec2 local;
  // From the press point, so the content stays under the finger across the drag threshold.
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(
          View(), eventData.pressPosition, eventData.pressEventCamera.get(), local))
    return;
  pointerStart_ = local;
  dragging_ = true;
  velocity = glm::vec2(0.f);
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  if (!dragging_ || !isActiveAndEnabled()) return;
  glm::vec2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(
          View(), eventData.position, eventData.pressEventCamera.get(), local))
    return;
  glm::vec2 delta = local - pointerStart_;
  // Each event applies only the movement since the previous one. The view doesn't move with the
  // content, so the stored point stays comparable.
  pointerStart_ = local;
  if (!horizontal) delta.x = 0.f;
  if (!vertical) delta.y = 0.f;
  MoveContent(delta);
  Clamp();
}

void ScrollRect::OnEndDrag(PointerEventData& /*eventData*/) {
  dragging_ = false;
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity = glm::vec2(0.f);
}

void ScrollRect::LateUpdate() {
  if (!content) return;
  float dt = Time::unscaledDeltaTime;
  glm::vec2 pos = ContentBounds().min();
  if (dt > 0.f) {
    if (dragging_) {
      glm::vec2 now = (pos - lastContentPos_) / dt;
      // Blends towards the measured speed to even out jitter: a 0.02 s frame gives the new sample
      // a weight of 0.2, and frames of 0.1 s or longer replace the old velocity entirely.
      velocity = glm::mix(velocity, now, std::min(1.f, dt * 10.f));
    } else if (inertia && velocity != glm::vec2(0.f)) {
      // The power makes the slowdown independent of frame rate: at a rate of 0.135, a velocity of
      // 200 is down to 27 after one second.
      velocity *= std::pow(decelerationRate, dt);
      // Exponential decay never reaches zero by itself, so slow remnants are cut off.
      if (std::fabs(velocity.x) < 1.f) velocity.x = 0.f;
      if (std::fabs(velocity.y) < 1.f) velocity.y = 0.f;
      if (!horizontal) velocity.x = 0.f;
      if (!vertical) velocity.y = 0.f;
      MoveContent(velocity * dt);
      Clamp();
    } else if (!inertia) {
      velocity = glm::vec2(0.f);
    }
  }
  // Recorded after coasting and also when no drag is active, so the first frame of a drag measures
  // from a recent position.
  lastContentPos_ = ContentBounds().min();
  glm::vec2 n = normalizedPosition();
  if (n != lastNormalized_) {
    lastNormalized_ = n;
    // Bars are updated before listeners run, so a listener sees them in step with the content.
    SyncBars();
    onValueChanged.Invoke(n);
  }
}

void ScrollRect::BindBar(Ref<Scrollbar>& slot, int& listener, Scrollbar* bar, int axis) {
  if (Scrollbar* old = slot.get()) old->onValueChanged.RemoveListener(listener);
  slot = bar;
  listener = 0;
  if (!bar) return;
  // The listener holds a Ref and checks it on each call, since the bar may raise events after this
  // object is gone.
  Ref<ScrollRect> self(this);
  listener = bar->onValueChanged.AddListener([self, axis](float v) {
    ScrollRect* s = self.get();
    if (!s || s->syncing_) return;
    glm::vec2 n = s->normalizedPosition();
    // Replaces one axis and passes the other's current position through.
    n[axis] = v;
    s->SetNormalizedPosition(n);
  });
  SyncBars();
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* bar) {
  BindBar(hBar_, hListener_, bar, 0);
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* bar) {
  BindBar(vBar_, vListener_, bar, 1);
}

void ScrollRect::SyncBars() {
  RectTransform* view = View();
  if (!view || !content) return;
  // While this is set, the bar listeners ignore value events, so updating a bar can't move the
  // content in return.
  syncing_ = true;
  glm::vec2 n = normalizedPosition();
  Rect v = view->rect();
  Rect b = ContentBounds();
  if (Scrollbar* h = hBar_.get()) {
    // The handle shows the visible fraction: a 100 wide view of 300 wide content gives a third.
    h->SetSize(b.width > 0.f ? Mathf::Clamp01(v.width / b.width) : 1.f);
    h->SetValueWithoutNotify(n.x);
  }
  if (Scrollbar* vb = vBar_.get()) {
    vb->SetSize(b.height > 0.f ? Mathf::Clamp01(v.height / b.height) : 1.f);
    vb->SetValueWithoutNotify(n.y);
  }
  syncing_ = false;
}

}  // namespace engine
