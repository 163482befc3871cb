/*
 * Turns each frame's touches or mouse state into pointer calls on UI objects. ProcessInput feeds
 * PointerDown, PointerMove and PointerUp, which share one PointerEventData per pointer id from
 * press to release. The press picks its targets by climbing from the raycast hit to the nearest
 * object with a live handler; moves can turn it into a drag, and the release decides whether it
 * was a click.
 */
#include "engine/ui/EventSystem.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/ReusableSnapshot.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRaycaster.h"

namespace engine {

namespace {
std::map<int, PointerEventData> pointers;
std::map<int, glm::vec2> lastPositions;
Ref<GameObject> selected;

// Puts the shared state back to its starting values, the public drag threshold included, so no
// held pointer or selection outlasts a reset.
const bool registered = ProcessStatics::Register([] {
  pointers.clear();
  lastPositions.clear();
  selected = nullptr;
  EventSystem::pixelDragThreshold = 10;
});

// Disabled handlers don't count, so the search goes on to the parent. Interactability isn't
// checked: a locked Button still takes the press, then ignores the click.
template <class I>
bool Handles(GameObject* g) {
  for (const auto& c : g->components())
    if (dynamic_cast<I*>(c.get()) && c->isActiveAndEnabled() && !c->IsDestroying()) return true;
  return false;
}

template <class I>
GameObject* HandlerUp(GameObject* start) {
  for (Transform* t = start ? start->transform() : nullptr; t; t = t->parent())
    if (Handles<I>(t->gameObject())) return t->gameObject();
  return nullptr;
}

// Calls `method` on each live handler of `g`. Handlers may destroy or deactivate things, so
// the object is re-checked between calls.
template <class I>
void Execute(GameObject* g, PointerEventData& data, void (I::*method)(PointerEventData&),
             const char* hook) {
  if (!g) return;
  Ref<GameObject> keep(g);
  // Listed before the first call, since a handler may add or remove components while the loop
  // runs.
  std::vector<Ref<Component>> targets;
  for (const auto& c : g->components())
    if (dynamic_cast<I*>(c.get())) targets.emplace_back(c.get());
  for (auto& ref : targets) {
    Component* c = ref.get();
    if (!keep || !c || !c->isActiveAndEnabled() || c->IsDestroying()) continue;
    I* handler = dynamic_cast<I*>(c);
    Runtime::SafeCall(c, hook, [&] { (handler->*method)(data); });
  }
}

GameObject* SelectableUp(GameObject* start) {
  for (Transform* t = start ? start->transform() : nullptr; t; t = t->parent())
    if (auto* s = t->gameObject()->GetComponent<Selectable>(); s && s->isActiveAndEnabled())
      return t->gameObject();
  return nullptr;
}
}  // namespace

void EventSystem::PointerDown(int pointerId, glm::vec2 position) {
  (void)registered;
  // A second press with the same id ends the first as cancelled: its object gets OnPointerUp but
  // no click.
  if (pointers.count(pointerId)) PointerUp(pointerId, position, true);
  lastPositions[pointerId] = position;
  RaycastResult hit = UiRaycaster::Raycast(position);
  PointerEventData& data = pointers[pointerId];
  data = PointerEventData{};
  data.pointerId = pointerId;
  data.position = data.pressPosition = position;
  data.eligibleForClick = true;
  data.clickCount = 1;
  data.pointerEnter = hit.gameObject;
  data.pressEventCamera = data.enterEventCamera = hit.eventCamera;
  GameObject* over = hit.gameObject.get();

  SetSelectedGameObject(SelectableUp(over));
  GameObject* press = HandlerUp<IPointerDownHandler>(over);
  // Without a down handler the nearest click handler is remembered, so an object that handles only
  // clicks can still be clicked.
  data.pointerPress = press ? press : HandlerUp<IPointerClickHandler>(over);
  data.pointerDrag = HandlerUp<IDragHandler>(over);
  if (press) {
    // Handlers get a copy, so what they write to the event doesn't reach the stored press.
    PointerEventData copy = data;
    Execute(press, copy, &IPointerDownHandler::OnPointerDown, "OnPointerDown");
  }
}

void EventSystem::PointerMove(int pointerId, glm::vec2 position) {
  lastPositions[pointerId] = position;
  auto it = pointers.find(pointerId);
  if (it == pointers.end()) return;
  PointerEventData& data = it->second;
  data.delta = position - data.position;
  data.position = position;
  GameObject* drag = data.pointerDrag.get();
  if (!drag) return;
  if (!data.dragging) {
    glm::vec2 moved = position - data.pressPosition;
    float threshold = static_cast<float>(pixelDragThreshold);
    // Compares squared lengths: at threshold 10, a move of (6, 7) gives 85 and waits, while (6, 8)
    // gives 100 and starts the drag.
    if (glm::dot(moved, moved) < threshold * threshold) return;
    data.dragging = true;
    PointerEventData copy = data;
    Execute(drag, copy, &IBeginDragHandler::OnBeginDrag, "OnBeginDrag");
    // When another object takes the drag, such as a list around a button, the pressed one gets its
    // up now and loses the click.
    if (data.pointerPress && data.pointerPress.get() != drag) {
      PointerEventData up = data;
      Execute(data.pointerPress.get(), up, &IPointerUpHandler::OnPointerUp, "OnPointerUp");
      data.eligibleForClick = false;
      data.pointerPress = nullptr;
    }
  }
  // The first OnDrag can follow OnBeginDrag in the same move; its delta covers only the last step,
  // not the distance from the press.
  if (data.delta != glm::vec2(0.f) && data.pointerDrag) {
    PointerEventData copy = data;
    Execute(data.pointerDrag.get(), copy, &IDragHandler::OnDrag, "OnDrag");
  }
}

void EventSystem::PointerUp(int pointerId, glm::vec2 position, bool cancelled) {
  if (!pointers.count(pointerId)) return;
  // Delivers the last step first, so a drag can still begin or advance at the release point.
  // Handlers may end this pointer meanwhile, hence the second lookup.
  PointerMove(pointerId, position);
  auto it = pointers.find(pointerId);
  if (it == pointers.end()) return;
  PointerEventData data = it->second;
  // Removed before the release handlers run, so a nested PointerUp for this id returns at once.
  pointers.erase(it);
  RaycastResult hit = UiRaycaster::Raycast(position);
  data.pointerEnter = hit.gameObject;
  data.enterEventCamera = hit.eventCamera;
  if (GameObject* press = data.pointerPress.get()) {
    PointerEventData up = data;
    Execute(press, up, &IPointerUpHandler::OnPointerUp, "OnPointerUp");
    GameObject* clickTarget = HandlerUp<IPointerClickHandler>(hit.gameObject.get());
    // Letting go over a child of the pressed button counts, since the search climbs. pointerPress
    // is tested again because OnPointerUp may have destroyed it.
    if (!cancelled && data.eligibleForClick && data.pointerPress && clickTarget == press) {
      PointerEventData click = data;
      Execute(press, click, &IPointerClickHandler::OnPointerClick, "OnPointerClick");
    }
  }
  if (data.dragging && data.pointerDrag) {
    PointerEventData end = data;
    Execute(data.pointerDrag.get(), end, &IEndDragHandler::OnEndDrag, "OnEndDrag");
  }
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
  auto it = lastPositions.find(pointerId);
  if (it == lastPositions.end()) return false;
  // Casts afresh at the last known position, so UI that appeared under a resting pointer counts.
  return static_cast<bool>(UiRaycaster::Raycast(it->second).gameObject);
}

GameObject* EventSystem::currentSelectedGameObject() {
  return selected.get();
}

void EventSystem::SetSelectedGameObject(GameObject* g) {
  selected = g;
}

void EventSystem::ProcessInput() {
  if (int n = Input::touchCount(); n > 0) {
    // A copy, as handlers may change the input, in storage kept for the next frame.
    ReusableSnapshot<Touch> batch;
    for (int i = 0; i < n; ++i) batch.push_back(Input::GetTouch(i));
    for (const Touch& t : batch) {
      switch (t.phase) {
        case TouchPhase::Began:
          PointerDown(t.fingerId, t.position);
          break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
          PointerMove(t.fingerId, t.position);
          break;
        case TouchPhase::Ended:
          PointerUp(t.fingerId, t.position);
          break;
        case TouchPhase::Canceled:
          PointerUp(t.fingerId, t.position, true);
          break;
      }
    }
    return;
  }
  // Touches also drive the simulated mouse; only a real mouse is routed as pointer -1.
  const InputState& s = InputState::Get();
  glm::vec2 mouse = s.mousePosition;
  if (Input::GetMouseButtonDown(0) && !pointers.count(-1))
    PointerDown(-1, mouse);
  else if (Input::GetMouseButtonUp(0))
    PointerUp(-1, mouse);
  else if (Input::GetMouseButton(0))
    PointerMove(-1, mouse);
  else
    lastPositions[-1] = mouse;
}

void EventSystem::EnsureRegistered() {
  // Canvas::OnEnable calls this for each canvas; the flag keeps input from being routed more than
  // once a frame.
  static bool done = false;
  if (done) return;
  done = true;
  InputState::EnsureRegistered();  // input is applied before it is routed
  Runtime::RegisterSystem(FramePhase::Input, "ui.events", [] { EventSystem::ProcessInput(); });
}

}  // namespace engine
