/*
 * Works out a UI rectangle from its parent's rectangle, anchors, pivot and size delta, and
 * converts between the Transform's local position and the anchored position. Results are not
 * cached, so rect() recurses up the parents at each call. A setter that changes the geometry goes
 * through KeepingAnchoredPositions, which records the anchored positions of the subtree, applies
 * the change and writes them back.
 */
#include "engine/ui/RectTransform.h"

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
// Lists a parent before its children, the order the write-back relies on. It stops at a child
// without a RectTransform, since rectangles below that one see a zero-size parent and do not
// depend on this one.
void CollectSubtree(RectTransform* rt, std::vector<std::pair<RectTransform*, glm::vec2>>& out) {
  out.emplace_back(rt, rt->anchoredPosition());
  for (Transform* child : rt->transform()->children())
    if (auto* c = child->gameObject()->GetComponent<RectTransform>()) CollectSubtree(c, out);
}
}  // namespace

RectTransform* RectTransform::parentRectTransform() const {
  Transform* p = transform()->parent();
  return p ? p->gameObject()->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::parentRect() const {
  RectTransform* p = parentRectTransform();
  return p ? p->rect() : Rect{};
}

Rect RectTransform::rect() const {
  Rect parent = parentRect();
  // The anchors claim a share of the parent and sizeDelta is added: a parent 400 wide with anchors
  // 0.25 and 0.75 and a delta of 20 gives 220.
  glm::vec2 size = parent.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

glm::vec2 RectTransform::AnchorReference() const {
  Rect parent = parentRect();
  // Measured from the parent's pivot: a parent 400 wide with pivot 0.5 starts at -200, so anchors
  // both at 1 give 200.
  return parent.min() + parent.size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

glm::vec2 RectTransform::anchoredPosition() const {
  return glm::vec2(transform()->localPosition()) - AnchorReference();
}

void RectTransform::SetAnchoredPosition(glm::vec2 p) {
  glm::vec3 local = transform()->localPosition();
  glm::vec2 xy = AnchorReference() + p;
  // The depth is written back unchanged, as anchoring covers x and y only.
  transform()->SetLocalPosition({xy.x, xy.y, local.z});
}

void RectTransform::KeepingAnchoredPositions(const std::function<void()>& change) {
  std::vector<std::pair<RectTransform*, glm::vec2>> kept;
  // Must come before the change, because anchored positions are computed from the very values it
  // alters.
  CollectSubtree(this, kept);
  change();
  // Parents first: a child's anchor reference depends only on its parent's rectangle.
  for (auto& [rt, pos] : kept) rt->SetAnchoredPosition(pos);
}

void RectTransform::SetAnchorMin(glm::vec2 v) {
  if (v == anchorMin_) return;
  KeepingAnchoredPositions([&] { anchorMin_ = v; });
}

void RectTransform::SetAnchorMax(glm::vec2 v) {
  if (v == anchorMax_) return;
  KeepingAnchoredPositions([&] { anchorMax_ = v; });
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
  // Canvases and layouts set these every refresh: an unchanged value must stay cheap.
  if (min == anchorMin_ && max == anchorMax_) return;
  KeepingAnchoredPositions([&] {
    anchorMin_ = min;
    anchorMax_ = max;
  });
}

void RectTransform::SetPivot(glm::vec2 v) {
  if (v == pivot_) return;
  KeepingAnchoredPositions([&] { pivot_ = v; });
}

void RectTransform::SetSizeDelta(glm::vec2 v) {
  if (v == sizeDelta_) return;
  KeepingAnchoredPositions([&] { sizeDelta_ = v; });
}

glm::vec2 RectTransform::offsetMin() const {
  return anchoredPosition() - sizeDelta_ * pivot_;
}

glm::vec2 RectTransform::offsetMax() const {
  return anchoredPosition() + sizeDelta_ * (glm::vec2(1.f) - pivot_);
}

void RectTransform::SetOffsetMin(glm::vec2 v) {
  glm::vec2 offset = v - offsetMin();
  glm::vec2 pos = anchoredPosition();
  // Moves the lower-left edges and leaves the upper-right ones: raising the left edge by 10 with
  // width 100 and pivot 0.5 gives width 90 and shifts the pivot by 5.
  SetSizeDelta(sizeDelta_ - offset);
  SetAnchoredPosition(pos + offset * (glm::vec2(1.f) - pivot_));
}

void RectTransform::SetOffsetMax(glm::vec2 v) {
  glm::vec2 offset = v - offsetMax();
  glm::vec2 pos = anchoredPosition();
  SetSizeDelta(sizeDelta_ + offset);
  // The pivot moves by its own fraction of the growth, which holds the lower-left edges still.
  SetAnchoredPosition(pos + offset * pivot_);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int i = axis == Axis::Horizontal ? 0 : 1;
  glm::vec2 d = sizeDelta_;
  // Solves the size formula of rect() for sizeDelta: 300 wanted in a parent 400 wide with anchors
  // 0 and 1 gives -100.
  d[i] = size - parentRect().size()[i] * (anchorMax_[i] - anchorMin_[i]);
  SetSizeDelta(d);
}

std::array<glm::vec3, 4> RectTransform::GetLocalCorners() const {
  Rect r = rect();
  return {glm::vec3(r.xMin(), r.yMin(), 0.f), glm::vec3(r.xMin(), r.yMax(), 0.f),
          glm::vec3(r.xMax(), r.yMax(), 0.f), glm::vec3(r.xMax(), r.yMin(), 0.f)};
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
  auto corners = GetLocalCorners();
  for (auto& c : corners) c = transform()->TransformPoint(c);
  return corners;
}

}  // namespace engine
