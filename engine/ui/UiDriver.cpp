#include "engine/ui/UiDriver.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ReusableSnapshot.h"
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
  // The buttons of that name, as FindObjectsOfType lists buttons: the name is looked at before
  // any component, so the walk costs little on objects of other names.
  ReusableSnapshot<Button*> named;
  auto scan = [&](const Scene* s) {
    for (const auto& g : s->objects()) {
      if (g->name() != objectName || !g->activeInHierarchy() || g->IsDestroying()) continue;
      for (const auto& c : g->components())
        if (!c->IsDestroying() && !c->IsFreed())
          if (Button* b = ComponentCast<Button>(c.get())) named.push_back(b);
    }
  };
  Runtime& r = Runtime::Get();
  scan(r.persistentScene());
  for (const auto& s : r.loadedScenes()) scan(s.get());
  Ref<Button> chosen;
  for (Button* b : named) {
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
