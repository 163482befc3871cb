#include "engine/ui/UiRaycaster.h"

#include <algorithm>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

namespace {
struct Hit {
  std::tuple<int, float, int, int> key;  // overlay, camera depth, sorting order, hierarchy index
  RaycastResult result;
};

void Visit(GameObject* g, glm::vec2 point, int& index, std::vector<Hit>& hits) {
  if (!g->activeInHierarchy() || g->IsDestroying()) return;
  // The graphics as GetComponents lists them, without a list for every object.
  for (const auto& c : g->components()) {
    if (c->IsFreed()) continue;
    auto* graphic = ComponentCast<Graphic>(c.get());
    if (!graphic || !graphic->enabled() || !graphic->raycastTarget) continue;
    Canvas* canvas = graphic->canvas();
    if (!canvas || !canvas->isShown() || !CanvasGroup::AllowsRaycasts(graphic)) continue;
    Camera* cam = canvas->eventCamera();
    if (!graphic->Raycast(point, cam)) continue;
    bool overlay = cam == nullptr;
    Hit h;
    h.key = {overlay ? 1 : 0, overlay ? 0.f : cam->depth, canvas->effectiveSortingOrder(), index};
    h.result.gameObject = g;
    h.result.graphic = graphic;
    h.result.eventCamera = cam;
    h.result.screenPosition = point;
    hits.push_back(std::move(h));
  }
  ++index;
  for (Transform* child : g->transform()->children())
    Visit(child->gameObject(), point, index, hits);
}
}  // namespace

std::vector<RaycastResult> UiRaycaster::RaycastAll(glm::vec2 screenPoint) {
  Canvas::ForceUpdateCanvases();
  Canvas::RefreshHold hold;
  // Kept from one call to the next (nothing in a call calls back in), so only the answer
  // allocates.
  static std::vector<Hit> hits;
  hits.clear();
  // A graphic answers only under a canvas, so the walk goes down the trees that hold one
  // (in any state) and skips the world's others. The hierarchy index then counts fewer
  // objects, but it only orders the hits among themselves, and that order is the same.
  static std::vector<const GameObject*> uiRoots;
  uiRoots.clear();
  for (const Canvas* c : Canvas::All()) {
    if (!c->gameObject()) continue;
    const GameObject* root = c->transform()->root()->gameObject();
    if (std::find(uiRoots.begin(), uiRoots.end(), root) == uiRoots.end()) uiRoots.push_back(root);
  }
  int index = 0;
  auto scan = [&](const Scene* s) {
    for (const auto& g : s->objects())
      if (!g->transform()->parent() &&
          std::find(uiRoots.begin(), uiRoots.end(), g.get()) != uiRoots.end())
        Visit(g.get(), screenPoint, index, hits);
  };
  Runtime& r = Runtime::Get();
  scan(r.persistentScene());
  for (const auto& s : r.loadedScenes()) scan(s.get());
  std::stable_sort(hits.begin(), hits.end(),
                   [](const Hit& a, const Hit& b) { return a.key > b.key; });
  std::vector<RaycastResult> out;
  out.reserve(hits.size());
  for (auto& h : hits) out.push_back(std::move(h.result));
  hits.clear();
  return out;
}

RaycastResult UiRaycaster::Raycast(glm::vec2 screenPoint) {
  auto all = RaycastAll(screenPoint);
  return all.empty() ? RaycastResult{} : all.front();
}

}  // namespace engine
