#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/presentation/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Display.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
int refreshHolds = 0;

// Never freed: canvases still alive when the program exits are freed after the statics.
std::vector<Canvas*>& canvases() {
  static auto* v = new std::vector<Canvas*>;
  return *v;
}

// Bit for bit: a refresh that finds a canvas where it was leaves its transform untouched, so
// the poses worked out below it (every widget's world matrix) stay worked out.
template <class T>
bool Same(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Transform::SetPositionAndRotation, unless the local pose it would set (worked out as it does)
// is the one there.
void Place(Transform& t, const glm::vec3& position, const glm::quat& rotation) {
  const Transform* p = t.parent();
  const glm::vec3 local =
      p ? glm::vec3(p->worldToLocalMatrix() * glm::vec4(position, 1.f)) : position;
  const glm::quat localRotation =
      glm::normalize(p ? glm::inverse(p->rotation()) * rotation : rotation);
  if (t.physicsBelow() == 0 && Same(t.localPosition(), local) &&
      Same(t.localRotation(), localRotation))
    return;
  t.SetPositionAndRotation(position, rotation);
}

Canvas* ParentCanvas(const Canvas* c) {
  Transform* p = c->transform()->parent();
  return p ? p->gameObject()->GetComponentInParent<Canvas>() : nullptr;
}
}  // namespace

Canvas::Canvas() {
  canvases().push_back(this);
  Runtime::TouchCanvasTrees();
}

Canvas::~Canvas() {
  std::erase(canvases(), this);
  Runtime::TouchCanvasTrees();
}

const std::vector<Canvas*>& Canvas::All() {
  return canvases();
}

const std::vector<GameObject*>& Canvas::TreeRoots() {
  static std::uint64_t listed = 0;
  static std::vector<GameObject*> roots;
  if (listed == Runtime::canvasTreeEpoch()) return roots;
  roots.clear();
  static std::vector<const GameObject*> marked;
  marked.clear();
  for (const Canvas* c : canvases()) {
    if (!c->gameObject()) continue;
    GameObject* root = c->transform()->root()->gameObject();
    if (std::find(marked.begin(), marked.end(), root) != marked.end()) continue;
    Runtime::MarkCanvasTree(root);
    marked.push_back(root);
  }
  auto scan = [&](const Scene* s) {
    for (const auto& g : s->objects())
      if (Runtime::IsMarkedCanvasTree(g.get()) && !g->transform()->parent() &&
          std::find(marked.begin(), marked.end(), g.get()) != marked.end())
        roots.push_back(g.get());
  };
  Runtime& r = Runtime::Get();
  scan(r.persistentScene());
  for (const auto& s : r.loadedScenes()) scan(s.get());
  listed = Runtime::canvasTreeEpoch();
  return roots;
}

float Canvas::scaleFactor() const {
  if (auto* scaler = GetComponent<CanvasScaler>(); scaler && isRootCanvas())
    return scaler->ComputeScaleFactor(Display::width(), Display::height());
  return scaleFactor_;
}

void Canvas::SetScaleFactor(float value) {
  scaleFactor_ = (std::isfinite(value) && value > 0.f) ? value : 1.f;
}

bool Canvas::isRootCanvas() const {
  return ParentCanvas(this) == nullptr;
}

Canvas* Canvas::rootCanvas() const {
  const Canvas* c = this;
  while (Canvas* p = ParentCanvas(c)) c = p;
  return const_cast<Canvas*>(c);
}

Camera* Canvas::eventCamera() const {
  return rootCanvas()->rootEventCamera();
}

Camera* Canvas::rootEventCamera() const {
  switch (renderMode) {
    case RenderMode::ScreenSpaceOverlay:
      return nullptr;
    case RenderMode::ScreenSpaceCamera:
      return worldCamera.get();
    case RenderMode::WorldSpace:
      return worldCamera ? worldCamera.get() : Camera::main();
  }
  return nullptr;
}

int Canvas::effectiveSortingOrder() const {
  const Canvas* c = this;
  while (!c->overrideSorting) {
    Canvas* p = ParentCanvas(c);
    if (!p) break;
    c = p;
  }
  return c->sortingOrder;
}

bool Canvas::isShown() const {
  for (const Canvas* c = this; c; c = ParentCanvas(c))
    if (!c->enabled() || !c->gameObject()->activeInHierarchy()) return false;
  return true;
}

void Canvas::RefreshGeometry() {
  if (!isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
  auto* rt = GetComponent<RectTransform>();
  if (!rt) return;
  float scale = scaleFactor();
  float w = static_cast<float>(Display::width());
  float h = static_cast<float>(Display::height());
  rt->SetAnchors({0.f, 0.f}, {0.f, 0.f});
  rt->SetPivot({0.5f, 0.5f});
  rt->SetSizeDelta({w / scale, h / scale});

  Transform* t = transform();
  Camera* cam = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.get() : nullptr;
  float worldScale = scale;
  if (cam) {
    float frustumHeight =
        cam->orthographic
            ? 2.f * cam->orthographicSize
            : 2.f * planeDistance * std::tan(cam->fieldOfView * 0.5f * Mathf::Deg2Rad);
    worldScale = frustumHeight / h * scale;
    Transform* ct = cam->transform();
    Place(*t, ct->position() + ct->forward() * planeDistance, ct->rotation());
  } else {
    Place(*t, {w * 0.5f, h * 0.5f, 0.f}, glm::quat(1.f, 0.f, 0.f, 0.f));
  }
  glm::vec3 parentScale = t->parent() ? t->parent()->lossyScale() : glm::vec3(1.f);
  glm::vec3 local(worldScale);
  for (int i = 0; i < 3; ++i)
    if (parentScale[i] != 0.f) local[i] /= parentScale[i];
  if (!Same(t->localScale(), local) || t->physicsBelow() > 0) t->SetLocalScale(local);
}

Canvas::RefreshHold::RefreshHold() {
  ++refreshHolds;
}

Canvas::RefreshHold::~RefreshHold() {
  --refreshHolds;
}

void Canvas::RefreshRootOf(const Component* c) {
  if (!c || refreshHolds > 0) return;
  Canvas* nearest = c->gameObject()->GetComponentInParent<Canvas>();
  if (nearest) nearest->rootCanvas()->RefreshGeometry();
}

namespace {
// A screen-space root canvas to refresh, by where a search of the scenes finds it.
struct Due {
  std::size_t scene, object, component;
  Canvas* canvas;
  bool operator<(const Due& o) const {
    return std::tie(scene, object, component) < std::tie(o.scene, o.object, o.component);
  }
};

// The active root canvases in search order: surviving objects first, then scenes in load
// order, objects in their scene's order.
void ListRoots(std::vector<Due>& due) {
  due.clear();
  Runtime& r = Runtime::Get();
  for (Canvas* c : canvases()) {
    GameObject* g = c->gameObject();
    if (!g || c->IsDestroying() || c->IsFreed() || !g->activeInHierarchy() || g->IsDestroying() ||
        !c->isRootCanvas())
      continue;
    const Scene* scene = g->scene();
    std::size_t rank = 0;
    if (scene != r.persistentScene()) {
      const auto& loaded = r.loadedScenes();
      auto at = std::find_if(loaded.begin(), loaded.end(),
                             [scene](const auto& s) { return s.get() == scene; });
      if (at == loaded.end()) continue;  // a scene no search reaches
      rank = 1 + static_cast<std::size_t>(at - loaded.begin());
    }
    const auto& objects = scene->objects();
    auto object =
        std::find_if(objects.begin(), objects.end(), [g](const auto& o) { return o.get() == g; });
    const auto& comps = g->components();
    auto component =
        std::find_if(comps.begin(), comps.end(), [c](const auto& p) { return p.get() == c; });
    due.push_back({rank, static_cast<std::size_t>(object - objects.begin()),
                   static_cast<std::size_t>(component - comps.begin()), c});
  }
  std::sort(due.begin(), due.end());
}
}  // namespace

void Canvas::ForceUpdateCanvases() {
  // Only a screen-space root canvas has geometry to refresh, picked from the few canvases there
  // are. Which are active roots, and their order, hold while the canvas trees stay as they are
  // (TreeRoots marks them so); the render mode is a plain field, read on every refresh.
  static std::uint64_t listed = 0;
  static std::vector<Due> due;
  if (listed != Runtime::canvasTreeEpoch()) {
    TreeRoots();
    ListRoots(due);
    listed = Runtime::canvasTreeEpoch();
  }
  for (const Due& d : due)
    if (d.canvas->renderMode != RenderMode::WorldSpace) d.canvas->RefreshGeometry();
}

void Canvas::OnEnable() {
  EventSystem::EnsureRegistered();
  RefreshGeometry();
}

}  // namespace engine
