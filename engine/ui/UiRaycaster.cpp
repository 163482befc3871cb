#include "engine/ui/UiRaycaster.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

namespace {
struct Hit {
  std::tuple<int, float, int, int> key;  // overlay, camera depth, sorting order, hierarchy index
  RaycastResult result;
};

// A graphic that can take a raycast as the canvas trees stand: on an active object, enabled,
// under a shown canvas. What may change without the trees changing (its raycastTarget, the
// groups' switches, cameras, geometry) is read at each cast.
struct Candidate {
  GameObject* object;
  Graphic* graphic;
  Canvas* canvas;
  Canvas* root;
  int index;  // hierarchy order
  std::uint32_t groupsBegin, groupsEnd;
};

// The enabled groups from a candidate's object up, as CanvasGroup::AllowsRaycasts meets them.
struct GroupAbove {
  const CanvasGroup* group;
  bool lastOnObject;
};

std::vector<Candidate> candidates;
std::vector<GroupAbove> groups;

// What the objects above pass down, so no graphic climbs to its root for it: the nearest
// canvas (the one Graphic::canvas finds), whether it is shown, the root canvas above it, and
// the enabled groups from the root down (`chain`, one run per object that has any).
struct Above {
  Canvas* canvas = nullptr;
  Canvas* root = nullptr;
  bool shown = false;
};
std::vector<GroupAbove> chain;
std::vector<std::uint32_t> runs;  // where each object's run starts in `chain`

// As CanvasGroup::AllowsRaycasts: the last group read decides, and the climb ends after the
// object of a group that refuses or ignores its parents.
bool AllowsRaycasts(const Candidate& c) {
  bool ok = true, stop = false;
  for (std::uint32_t i = c.groupsBegin; i < c.groupsEnd; ++i) {
    const CanvasGroup& group = *groups[i].group;
    ok = group.blocksRaycasts;
    if (!ok || group.ignoreParentGroups) stop = true;
    if (stop && groups[i].lastOnObject) break;
  }
  return ok;
}

void Visit(GameObject* g, Above above, int& index) {
  if (!g->activeInHierarchy() || g->IsDestroying()) return;
  // One pass over the components: the object's first canvas (as a look-up by type finds it)
  // and its enabled groups.
  Canvas* own = nullptr;
  const auto runStart = static_cast<std::uint32_t>(chain.size());
  for (const auto& c : g->components()) {
    if (c->IsFreed()) continue;
    if (!own) own = ComponentCast<Canvas>(c.get());
    const auto* group = ComponentCast<CanvasGroup>(c.get());
    if (group && group->enabled()) chain.push_back({group, false});
  }
  const bool grouped = chain.size() > runStart;
  if (grouped) {
    chain.back().lastOnObject = true;
    runs.push_back(runStart);
  }
  Above here = above;
  if (own) {
    here.canvas = own;
    here.root = above.root ? above.root : own;
    // Canvas::isShown: this canvas and every one above enabled, on active objects.
    here.shown = own->enabled() && (!above.canvas || above.shown);
  }
  if (here.canvas && here.shown) {
    // The graphics as GetComponents lists them, without a list for every object.
    for (const auto& c : g->components()) {
      if (c->IsFreed()) continue;
      auto* graphic = ComponentCast<Graphic>(c.get());
      if (!graphic || !graphic->enabled()) continue;
      // The groups from this object up: the runs from the last one made back to the first.
      const auto from = static_cast<std::uint32_t>(groups.size());
      std::uint32_t end = static_cast<std::uint32_t>(chain.size());
      for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
        groups.insert(groups.end(), chain.begin() + *run, chain.begin() + end);
        end = *run;
      }
      candidates.push_back({g, graphic, here.canvas, here.root, index, from,
                            static_cast<std::uint32_t>(groups.size())});
    }
  }
  ++index;
  for (Transform* child : g->transform()->children()) Visit(child->gameObject(), here, index);
  if (grouped) runs.pop_back();
  chain.resize(runStart);
}

// The candidates in hierarchy order (depth first, scenes in search order), listed again only
// when the canvas trees change. Only trees that hold a canvas are walked: a graphic answers
// only under one. The hierarchy index then counts fewer objects, but it only orders the hits
// among themselves, and that order is the same.
const std::vector<Candidate>& Candidates() {
  static std::uint64_t listed = 0;
  const auto& roots = Canvas::TreeRoots();
  if (listed == Runtime::canvasTreeEpoch()) return candidates;
  candidates.clear();
  groups.clear();
  int index = 0;
  for (GameObject* root : roots) Visit(root, Above{}, index);
  listed = Runtime::canvasTreeEpoch();
  return candidates;
}
}  // namespace

std::vector<RaycastResult> UiRaycaster::RaycastAll(glm::vec2 screenPoint) {
  Canvas::ForceUpdateCanvases();
  Canvas::RefreshHold hold;
  // Kept from one call to the next (nothing in a call calls back in), so only the answer
  // allocates.
  static std::vector<Hit> hits;
  hits.clear();
  for (const Candidate& c : Candidates()) {
    Graphic* graphic = c.graphic;
    if (!graphic->raycastTarget || !AllowsRaycasts(c)) continue;
    Camera* cam = c.root->rootEventCamera();
    if (!graphic->Raycast(screenPoint, cam)) continue;
    bool overlay = cam == nullptr;
    Hit h;
    h.key = {overlay ? 1 : 0, overlay ? 0.f : cam->depth, c.canvas->effectiveSortingOrder(),
             c.index};
    h.result.gameObject = c.object;
    h.result.graphic = graphic;
    h.result.eventCamera = cam;
    h.result.screenPosition = screenPoint;
    hits.push_back(std::move(h));
  }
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
