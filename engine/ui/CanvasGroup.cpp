#include "engine/ui/CanvasGroup.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
// Visits the enabled groups from `c` up; stops when `visit` returns false or at a group that
// ignores its parents.
void ForEachGroup(const Component* c, const std::function<bool(const CanvasGroup&)>& visit) {
  if (!c) return;
  for (Transform* t = c->transform(); t; t = t->parent()) {
    bool stop = false;
    // The groups as GetComponents lists them, without a list per object.
    for (const auto& each : t->gameObject()->components()) {
      if (each->IsFreed()) continue;
      const CanvasGroup* g = ComponentCast<CanvasGroup>(each.get());
      if (!g || !g->enabled()) continue;
      if (!visit(*g) || g->ignoreParentGroups) stop = true;
    }
    if (stop) return;
  }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const Component* c) {
  float a = 1.f;
  ForEachGroup(c, [&](const CanvasGroup& g) {
    a *= Mathf::Clamp01(g.alpha);
    return true;
  });
  return a;
}

bool CanvasGroup::AllowsInteraction(const Component* c) {
  bool ok = true;
  ForEachGroup(c, [&](const CanvasGroup& g) { return ok = g.interactable; });
  return ok;
}

bool CanvasGroup::AllowsRaycasts(const Component* c) {
  bool ok = true;
  ForEachGroup(c, [&](const CanvasGroup& g) { return ok = g.blocksRaycasts; });
  return ok;
}

}  // namespace engine
