#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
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

Canvas* ParentCanvas(const Canvas* c) {
  Transform* p = c->transform()->parent();
  return p ? p->gameObject()->GetComponentInParent<Canvas>() : nullptr;
}
}  // namespace

Canvas::Canvas() {
  canvases().push_back(this);
}

Canvas::~Canvas() {
  std::erase(canvases(), this);
}

const std::vector<Canvas*>& Canvas::All() {
  return canvases();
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
  const Canvas* root = rootCanvas();
  switch (root->renderMode) {
    case RenderMode::ScreenSpaceOverlay:
      return nullptr;
    case RenderMode::ScreenSpaceCamera:
      return root->worldCamera.get();
    case RenderMode::WorldSpace:
      return root->worldCamera ? root->worldCamera.get() : Camera::main();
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
    t->SetPositionAndRotation(ct->position() + ct->forward() * planeDistance, ct->rotation());
  } else {
    t->SetPositionAndRotation({w * 0.5f, h * 0.5f, 0.f}, glm::quat(1.f, 0.f, 0.f, 0.f));
  }
  glm::vec3 parentScale = t->parent() ? t->parent()->lossyScale() : glm::vec3(1.f);
  glm::vec3 local(worldScale);
  for (int i = 0; i < 3; ++i)
    if (parentScale[i] != 0.f) local[i] /= parentScale[i];
  t->SetLocalScale(local);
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

void Canvas::ForceUpdateCanvases() {
  // Only a screen-space root canvas has geometry to refresh. Those are picked from the few
  // canvases there are and refreshed in the order a search of the scenes would find them:
  // surviving objects first, then scenes in load order, objects in their scene's order.
  struct Due {
    std::size_t scene, object, component;
    Canvas* canvas;
    bool operator<(const Due& o) const {
      return std::tie(scene, object, component) < std::tie(o.scene, o.object, o.component);
    }
  };
  static std::vector<Due> due;
  due.clear();
  Runtime& r = Runtime::Get();
  for (Canvas* c : canvases()) {
    GameObject* g = c->gameObject();
    if (!g || c->renderMode == RenderMode::WorldSpace || c->IsDestroying() || c->IsFreed() ||
        !g->activeInHierarchy() || g->IsDestroying() || !c->isRootCanvas())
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
  for (const Due& d : due) d.canvas->RefreshGeometry();
  due.clear();
}

void Canvas::OnEnable() {
  EventSystem::EnsureRegistered();
  RefreshGeometry();
}

}  // namespace engine
