#include "engine/ui/UiDriver.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiRaycaster.h"

namespace engine {

namespace {
// A pointer id no finger or mouse uses.
constexpr int kDriverPointer = -1000;
}  // namespace

glm::vec2 UiDriver::ScreenCenter(const Button* button) {
  auto* rt = button->GetComponent<RectTransform>();
  if (!rt) return glm::vec2(button->transform()->position());
  Canvas::RefreshRootOf(rt);
  glm::vec3 world = rt->transform()->TransformPoint({rt->rect().center(), 0.f});
  Canvas* canvas = button->GetComponentInParent<Canvas>();
  return RectTransformUtility::WorldToScreenPoint(canvas ? canvas->eventCamera() : nullptr, world);
}

void UiDriver::TapAt(glm::vec2 screenPoint) {
  EventSystem::PointerDown(kDriverPointer, screenPoint);
  EventSystem::PointerUp(kDriverPointer, screenPoint);
}

bool UiDriver::Press(std::string_view objectName) {
  // The buttons of that name, in the order FindObjectsOfType gives them, without a cast of
  // every component of the scene: names first. They are gathered again only when a look-up
  // could answer otherwise (see Runtime::lookupEpoch; renames count), and before any is looked
  // at, so a look that changes the scene changes nothing here. Kept from press to press, so a
  // press allocates nothing once a name has been seen.
  struct Named {
    std::uint64_t epoch = 0;
    std::vector<Button*> buttons;
  };
  static std::map<std::string, Named, std::less<>> byName;
  auto at = byName.find(objectName);
  if (at == byName.end()) at = byName.emplace(std::string(objectName), Named{}).first;
  Named& named = at->second;
  if (named.epoch != Runtime::lookupEpoch()) {
    named.buttons.clear();
    auto gather = [&](const Scene* s) {
      for (const auto& g : s->objects()) {
        if (!g->activeInHierarchy() || g->IsDestroying() || g->name() != objectName) continue;
        for (const auto& c : g->components())
          if (!c->IsDestroying() && !c->IsFreed())
            if (auto* b = ComponentCast<Button>(c.get())) named.buttons.push_back(b);
      }
    };
    Runtime& r = Runtime::Get();
    gather(r.persistentScene());
    for (const auto& s : r.loadedScenes()) gather(s.get());
    named.epoch = Runtime::lookupEpoch();
  }
  Ref<Button> chosen;
  for (Button* b : named.buttons) {
    if (!b->isActiveAndEnabled()) continue;
    if (!chosen) chosen = b;
    RaycastResult hit = UiRaycaster::Raycast(ScreenCenter(b));
    if (hit.gameObject && hit.gameObject->transform()->IsChildOf(b->transform())) {
      chosen = b;
      break;
    }
  }
  if (!chosen) {
    Log::Warning("UiDriver: no active button named " + std::string(objectName));
    return false;
  }
  int before = chosen->clickCount();
  TapAt(ScreenCenter(chosen.get()));
  return chosen && chosen->clickCount() > before;
}

}  // namespace engine
