#include <string>
#include <vector>

#include "UiBuild.h"
#include "engine/input/InputDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Display.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRaycaster.h"
#include "support/EngineFixture.h"

using namespace engine;
using ui_test::MakeCanvas;
using ui_test::MakeRect;

namespace {
std::vector<std::string> events;

// A game component that takes every pointer event.
class Pad : public Component,
            public IPointerDownHandler,
            public IPointerUpHandler,
            public IPointerClickHandler,
            public IBeginDragHandler,
            public IDragHandler,
            public IEndDragHandler {
 public:
  glm::vec2 lastDelta{0.f};
  void OnPointerDown(PointerEventData& e) override { Record("down", e); }
  void OnPointerUp(PointerEventData& e) override { Record("up", e); }
  void OnPointerClick(PointerEventData& e) override { Record("click", e); }
  void OnBeginDrag(PointerEventData& e) override { Record("begin", e); }
  void OnDrag(PointerEventData& e) override {
    lastDelta = e.delta;
    Record("drag", e);
  }
  void OnEndDrag(PointerEventData& e) override { Record("end", e); }

 private:
  void Record(const char* what, const PointerEventData& e) {
    events.push_back(name() + "." + what + "#" + std::to_string(e.pointerId));
  }
};

// A drag target only (a scroll view, say).
class DragOnly : public Component, public IDragHandler {
 public:
  void OnDrag(PointerEventData&) override { events.push_back(name() + ".drag"); }
};

class PointerRouting : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    events.clear();
    LoadScene("s", [](Scene&) {});
    canvas = MakeCanvas("Canvas");
    button = MakeRect("Play", canvas, {0, 0}, {200, 100})->gameObject()->AddComponent<Button>();
    button->gameObject()->AddComponent<Image>();
    button->onClick.AddListener([this] { ++clicks; });
  }
  // Screen centre: where the button sits.
  static constexpr glm::vec2 kCentre{960, 540};
  Canvas* canvas = nullptr;
  Button* button = nullptr;
  int clicks = 0;
};
}  // namespace

TEST_F(PointerRouting, CoveringRaycastTargetBlocksAButtonUnlessItLetsPointersThrough) {
  Image* cover = MakeRect("Cover", canvas, {0, 0}, {400, 400})->gameObject()->AddComponent<Image>();
  EventSystem::PointerDown(0, kCentre);
  EventSystem::PointerUp(0, kCentre);
  EXPECT_EQ(clicks, 0) << "the later sibling is drawn on top and takes the press";

  cover->raycastTarget = false;
  EventSystem::PointerDown(0, kCentre);
  EventSystem::PointerUp(0, kCentre);
  EXPECT_EQ(clicks, 1);

  cover->raycastTarget = true;
  auto* group = cover->gameObject()->AddComponent<CanvasGroup>();
  group->blocksRaycasts = false;
  EventSystem::PointerDown(0, kCentre);
  EventSystem::PointerUp(0, kCentre);
  EXPECT_EQ(clicks, 2);

  // A group above the button that stops raycasts makes it unreachable.
  canvas->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  EventSystem::PointerDown(0, kCentre);
  EventSystem::PointerUp(0, kCentre);
  EXPECT_EQ(clicks, 2);
}

TEST_F(PointerRouting, HigherSortingOrderIsOnTopWhateverTheHierarchyOrder) {
  canvas->sortingOrder = 5;
  Canvas* later = MakeCanvas("Later", 1);
  MakeRect("Curtain", later, {0, 0}, {1920, 1080})->gameObject()->AddComponent<Image>();
  EventSystem::PointerDown(0, kCentre);
  EventSystem::PointerUp(0, kCentre);
  EXPECT_EQ(clicks, 1);
  later->sortingOrder = 6;
  EventSystem::PointerDown(0, kCentre);
  EventSystem::PointerUp(0, kCentre);
  EXPECT_EQ(clicks, 1);
  // A disabled canvas neither shows nor blocks.
  later->SetEnabled(false);
  EventSystem::PointerDown(0, kCentre);
  EventSystem::PointerUp(0, kCentre);
  EXPECT_EQ(clicks, 2);
}

TEST_F(PointerRouting, DownDragAndUpReachTheTopmostTargetsHandler) {
  RectTransform* padRect = MakeRect("Pad", canvas, {500, 0}, {300, 300});
  padRect->gameObject()->AddComponent<Pad>();
  // The handler sits on the parent of the graphic that is hit.
  MakeRect("Knob", padRect, {0, 0}, {100, 100})->gameObject()->AddComponent<Image>();
  glm::vec2 knob = kCentre + glm::vec2(500, 0);
  EventSystem::PointerDown(3, knob);
  EventSystem::PointerMove(3, knob + glm::vec2(4, 0));  // under the drag threshold
  EventSystem::PointerMove(3, knob + glm::vec2(30, 0));
  EventSystem::PointerMove(3, knob + glm::vec2(30, 0));  // no movement: no drag call
  EventSystem::PointerMove(3, knob + glm::vec2(45, 5));
  EventSystem::PointerUp(3, knob + glm::vec2(45, 5));
  std::vector<std::string> expected = {"Pad.down#3", "Pad.begin#3", "Pad.drag#3", "Pad.drag#3",
                                       "Pad.up#3",   "Pad.click#3", "Pad.end#3"};
  EXPECT_EQ(events, expected);
  EXPECT_EQ(padRect->GetComponent<Pad>()->lastDelta, glm::vec2(15, 5));

  // Released off the pad: up, but no click.
  events.clear();
  EventSystem::PointerDown(1, knob);
  EventSystem::PointerUp(1, {10, 10});
  expected = {"Pad.down#1", "Pad.begin#1", "Pad.drag#1", "Pad.up#1", "Pad.end#1"};
  EXPECT_EQ(events, expected);
}

TEST_F(PointerRouting, DraggingAButtonInsideAScrollerReleasesItWithoutAClick) {
  RectTransform* list = MakeRect("List", canvas, {0, 0}, {600, 600});
  list->gameObject()->AddComponent<DragOnly>();
  button->transform()->SetParent(list->transform());
  EventSystem::PointerDown(0, kCentre);
  EXPECT_TRUE(button->isPointerDown());
  EventSystem::PointerMove(0, kCentre + glm::vec2(0, 40));
  EXPECT_FALSE(button->isPointerDown()) << "the drag took the pointer from the button";
  EventSystem::PointerUp(0, kCentre);
  EXPECT_EQ(clicks, 0);
  // Moving away and back again: two drag steps.
  EXPECT_EQ(events, (std::vector<std::string>{"List.drag", "List.drag"}));
}

TEST_F(PointerRouting, InjectedTouchesAndMousePressButtonsThroughTheFrame) {
  InputDriver::Tap(7, kCentre);
  RunFrames(1);
  EXPECT_EQ(clicks, 0) << "the press lands on the first frame, the click on the release";
  EXPECT_TRUE(EventSystem::IsPointerOverGameObject(7));
  RunFrames(1);
  EXPECT_EQ(clicks, 1);

  InputDriver::SetMousePosition(kCentre);
  InputDriver::PressMouseButton(0);
  InputDriver::ReleaseMouseButton(0);
  RunFrames(2);
  EXPECT_EQ(clicks, 2);
  EXPECT_FALSE(EventSystem::IsPointerOverGameObject(42));
}

TEST_F(PointerRouting, AHandlerThatThrowsIsContained) {
  button->onClick.AddListener([] { throw std::runtime_error("bad listener"); });
  button->onClick.AddListener([this] { ++clicks; });
  EventSystem::PointerDown(0, kCentre);
  EventSystem::PointerUp(0, kCentre);
  EXPECT_EQ(clicks, 2);
  EXPECT_TRUE(Log::Contains("bad listener"));
}

// The raycaster walks only the trees that hold a canvas: a canvas moved into another tree, a
// canvas added to a tree built before it, or a tree gone must each be seen at the next press.
TEST_F(PointerRouting, ACanvasIsFoundInWhateverTreeItIsInNow) {
  // A plain tree made before the canvas, and one with a full-screen image but no canvas yet.
  GameObject* holder = GameObject::Create("Holder");
  GameObject* bare = GameObject::Create("Bare");
  bare->AddComponent<RectTransform>();
  MakeRect("BareCover", bare->GetComponent<RectTransform>(), {0, 0}, {1920, 1080})
      ->gameObject()
      ->AddComponent<Image>();
  EventSystem::PointerDown(0, kCentre);
  EventSystem::PointerUp(0, kCentre);
  EXPECT_EQ(clicks, 1) << "an image under no canvas takes no press";

  canvas->transform()->SetParent(holder->transform());
  EventSystem::PointerDown(0, kCentre);
  EventSystem::PointerUp(0, kCentre);
  EXPECT_EQ(clicks, 2) << "the button answers from its canvas's new tree";

  // The bare tree gains a canvas of the same order; it comes later in the hierarchy, so its
  // cover is on top.
  bare->AddComponent<Canvas>()->RefreshGeometry();
  EXPECT_EQ(UiRaycaster::Raycast(kCentre).gameObject->name(), "BareCover");
  EventSystem::PointerDown(0, kCentre);
  EventSystem::PointerUp(0, kCentre);
  EXPECT_EQ(clicks, 2);

  DestroyImmediate(bare);
  EXPECT_EQ(UiRaycaster::Raycast(kCentre).gameObject->name(), "Play");
}

// Screen-space root canvases follow the screen when a query refreshes them, each of them
// whatever order they were made in; a canvas inside another is sized by its parent only.
TEST_F(PointerRouting, EveryRootCanvasFollowsTheScreen) {
  Canvas* second = MakeCanvas("Second", 1);
  Canvas* nested = MakeCanvas("Nested");
  nested->transform()->SetParent(second->transform());
  auto* nestedRect = nested->GetComponent<RectTransform>();
  nestedRect->SetSizeDelta({10, 10});
  Canvas* world = MakeCanvas("World");
  world->renderMode = RenderMode::WorldSpace;
  world->GetComponent<RectTransform>()->SetSizeDelta({5, 5});

  Display::SetSize(800, 600);
  UiRaycaster::RaycastAll({400, 300});
  for (Canvas* c : {canvas, second})
    EXPECT_EQ(c->GetComponent<RectTransform>()->sizeDelta(), glm::vec2(800, 600)) << c->name();
  EXPECT_EQ(nestedRect->sizeDelta(), glm::vec2(10, 10));
  EXPECT_EQ(world->GetComponent<RectTransform>()->sizeDelta(), glm::vec2(5, 5));
  Display::SetSize(1920, 1080);
}
