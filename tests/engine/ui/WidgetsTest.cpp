/*
 * Drives the widgets and layout groups through their setters and through simulated pointer and
 * keyboard input, then checks values, notifications and placed rectangles. The canvas is 1920 x
 * 1080 with its centre at (960, 540), so an anchored position plus that centre gives the pixel to
 * press. Widgets driven by the pointer also get an Image to be hit. Listeners collect what they
 * are told in lists or counters, which shows missing, repeated and unwanted notifications alike.
 * Typed text and scroll notifications are checked after a frame has run.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "UiBuild.h"
#include "engine/input/InputDriver.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "support/EngineFixture.h"

using namespace engine;
using ui_test::MakeCanvas;
using ui_test::MakeRect;

namespace {
class Widgets : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    LoadScene("s", [](Scene&) {});
    canvas = MakeCanvas("Canvas");
  }
  Canvas* canvas = nullptr;
};

// A method bound by name, as a scene binds a slider to a screen's handler.
class Settings : public Component {
 public:
  float seen = -1.f;
  // Counted apart from the value, so a second call with the same value would still show.
  int calls = 0;
  void OnSensitivity(float v) {
    seen = v;
    ++calls;
  }
  const MethodTable* Methods() const override {
    // Built once, on first use, and shared by all instances; being static, it outlives the
    // returned pointer's users. The string is the name a listener binds to.
    static const MethodTable table = MethodTable().Add("OnSensitivity", &Settings::OnSensitivity);
    return &table;
  }
};
}  // namespace

TEST_F(Widgets, SliderNotifiesOncePerChangeAndNeverWithoutNotify) {
  auto* slider =
      MakeRect("Sensitivity", canvas, {0, 0}, {400, 40})->gameObject()->AddComponent<Slider>();
  slider->SetMaxValue(100.f);
  std::vector<float> seen;
  slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });

  slider->SetValue(37.9f);
  slider->SetValue(37.9f);  // same value: nothing
  EXPECT_EQ(seen, std::vector<float>{37.9f});
  slider->SetValueWithoutNotify(80.f);
  EXPECT_EQ(seen.size(), 1u);
  EXPECT_FLOAT_EQ(slider->value(), 80.f);

  slider->SetValue(250.f);  // clamped to the maximum
  EXPECT_FLOAT_EQ(slider->value(), 100.f);
  // The value is already 100, a whole number, so turning this on adds no notification. The 12.6
  // set next is rounded to 13 before it is stored and reported.
  slider->SetWholeNumbers(true);
  slider->SetValue(12.6f);
  EXPECT_FLOAT_EQ(slider->value(), 13.f);
  slider->SetMinValue(20.f);  // the range moves past the value: clamped, and that is a change
  EXPECT_FLOAT_EQ(slider->value(), 20.f);
  // The silent 80 is absent, while the step from 80 to the clamped 100 is reported. Listeners get
  // the value after clamping and rounding: 100, not 250, and 13, not 12.6.
  EXPECT_EQ(seen, (std::vector<float>{37.9f, 100.f, 13.f, 20.f}));
  // NaN is refused and the old value stays.
  slider->SetValue(NAN);
  EXPECT_FLOAT_EQ(slider->value(), 20.f);

  // A binding by method name gets the value.
  auto* settings = canvas->gameObject()->AddComponent<Settings>();
  slider->onValueChanged.AddListener(Ref<Component>(settings), "OnSensitivity");
  slider->SetValue(50.f);
  EXPECT_EQ(settings->calls, 1);
  EXPECT_FLOAT_EQ(settings->seen, 50.f);
}

TEST_F(Widgets, SliderFollowsThePointerAlongItsRectangle) {
  auto* slider = MakeRect("Zoom", canvas, {0, 0}, {400, 40})->gameObject()->AddComponent<Slider>();
  slider->gameObject()->AddComponent<Image>();
  slider->SetMinValue(20.f);
  slider->SetMaxValue(60.f);
  int changes = 0;
  // Added after the range is set, so a clamp caused by the new limits is not counted.
  slider->onValueChanged.AddListener([&](float) { ++changes; });
  // The slider spans x 760..1160 on screen.
  EventSystem::PointerDown(0, {860, 540});
  // The pointer is (860 - 760) / 400 = 0.25 of the way along, which gives 20 + 0.25 * 40 = 30. At
  // x 1060 the share is 0.75 and the value 50.
  EXPECT_FLOAT_EQ(slider->value(), 30.f);
  EventSystem::PointerMove(0, {1060, 545});
  EXPECT_FLOAT_EQ(slider->value(), 50.f);
  EventSystem::PointerMove(0, {2000, 545});  // beyond the end: the maximum
  EXPECT_FLOAT_EQ(slider->value(), 60.f);
  EventSystem::PointerUp(0, {2000, 545});
  // One change for the press and one for each move; the release at the same place adds none.
  EXPECT_EQ(changes, 3);
  slider->interactable = false;
  EventSystem::PointerDown(0, {860, 540});
  EventSystem::PointerUp(0, {860, 540});
  EXPECT_FLOAT_EQ(slider->value(), 60.f);
}

TEST_F(Widgets, TogglesInAGroupKeepExactlyOneOn) {
  auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  for (int i = 0; i < 3; ++i) {
    // The centres fall at x 760, 960 and 1160, in the order T0, T1, T2.
    auto* t = MakeRect("T" + std::to_string(i), canvas, {i * 200.f - 200.f, 0}, {100, 100})
                  ->gameObject()
                  ->AddComponent<Toggle>();
    t->gameObject()->AddComponent<Image>();
    // Set before joining, so the group never receives a second toggle that is on.
    t->SetIsOnWithoutNotify(i == 0);
    t->SetGroup(group);
    toggles.push_back(t);
  }
  // Listening starts once the group is set up, so the log holds only what the pointer causes.
  std::vector<std::string> log;
  for (Toggle* t : toggles)
    t->onValueChanged.AddListener(
        [&log, name = t->name()](bool on) { log.push_back(name + (on ? "+" : "-")); });

  EventSystem::PointerDown(0, {1160, 540});  // T2
  EventSystem::PointerUp(0, {1160, 540});
  // The toggle that was on goes off first, then the pressed one reports on. T1 did not change and
  // stays silent.
  EXPECT_EQ(log, (std::vector<std::string>{"T0-", "T2+"}));
  EventSystem::PointerDown(0, {1160, 540});  // T2 again: may not switch off
  EventSystem::PointerUp(0, {1160, 540});
  EXPECT_TRUE(toggles[2]->isOn());
  // With this set, pressing the toggle that is on may leave the group with none on.
  group->allowSwitchOff = true;
  EventSystem::PointerDown(0, {1160, 540});
  EventSystem::PointerUp(0, {1160, 540});
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(Widgets, InputFieldFiltersLimitsAndEndsEdits) {
  auto* label = MakeRect("Label", canvas, {0, 300}, {10, 10})->gameObject()->AddComponent<Text>();
  auto* field =
      MakeRect("Name", canvas, {0, 0}, {400, 60})->gameObject()->AddComponent<InputField>();
  field->gameObject()->AddComponent<Image>();
  field->textComponent = label;
  field->characterLimit = 5;
  std::vector<std::string> changes, ends;
  field->onValueChanged.AddListener([&](std::string s) { changes.push_back(s); });
  field->onEndEdit.AddListener([&](std::string s) { ends.push_back(s); });

  // The limit of 5 applies after filtering: the newline goes first, then "abcdefg" is cut to
  // "abcde". A minus sign counts only at the start and only one decimal point is kept. In the last
  // case the byte FF, which is not valid UTF-8, is dropped while the two-byte characters stay
  // whole.
  struct Case {
    InputField::ContentType type;
    const char* in;
    const char* out;
  } cases[] = {
      {InputField::ContentType::Standard, "ab\ncdefg", "abcde"},
      {InputField::ContentType::IntegerNumber, "-12-3x4", "-1234"},
      {InputField::ContentType::DecimalNumber, "1.2.5", "1.25"},
      {InputField::ContentType::Alphanumeric, "a b!c", "abc"},
      {InputField::ContentType::Standard, "\xC3\xA9t\xC3\xA9\xFF", "\xC3\xA9t\xC3\xA9"},
  };
  for (const Case& c : cases) {
    field->contentType = c.type;
    field->SetText(c.in);
    EXPECT_EQ(field->text(), c.out) << c.in;
  }
  EXPECT_EQ(label->text, "\xC3\xA9t\xC3\xA9");
  field->contentType = InputField::ContentType::Pin;
  field->SetTextWithoutNotify("");
  // The cases above filled the list; from here it holds only what typing causes.
  changes.clear();

  // Tap to focus, type, delete one, return.
  EventSystem::PointerDown(0, {960, 540});
  EventSystem::PointerUp(0, {960, 540});
  EXPECT_TRUE(field->isFocused());
  InputDriver::TypeText("12a3");
  // Typed text is taken up during a frame. The letter is filtered out, and the batch gives one
  // notification with "123", not one per character.
  RunFrames(1);
  EXPECT_EQ(field->text(), "123");
  // The label shows one star per character, while text() still returns the digits.
  EXPECT_EQ(label->text, "***");
  // The backspace shortens the text to "12", which is reported as a change; the return then ends
  // the edit with that text.
  InputDriver::TypeText("\b\n");
  RunFrames(1);
  EXPECT_EQ(changes, (std::vector<std::string>{"123", "12"}));
  EXPECT_EQ(ends, std::vector<std::string>{"12"});
  EXPECT_FALSE(field->isFocused());

  // Tapping elsewhere also ends the edit.
  EventSystem::PointerDown(0, {960, 540});
  EventSystem::PointerUp(0, {960, 540});
  // The field covers 760..1160 by 510..570, so this press lies outside it. The edit's end is
  // reported even though nothing was typed.
  EventSystem::PointerDown(0, {10, 10});
  EventSystem::PointerUp(0, {10, 10});
  RunFrames(1);
  EXPECT_EQ(ends.size(), 2u);
}

TEST_F(Widgets, DropdownClampsItsValueToTheOptions) {
  auto* caption = MakeRect("Caption", canvas, {0, 0}, {10, 10})->gameObject()->AddComponent<Text>();
  auto* dd =
      MakeRect("Quality", canvas, {0, 200}, {300, 60})->gameObject()->AddComponent<Dropdown>();
  dd->captionText = caption;
  std::vector<int> seen;
  dd->onValueChanged.AddListener([&](int v) { seen.push_back(v); });
  dd->SetValue(3);  // no options: stays 0
  EXPECT_EQ(dd->value(), 0);
  // The caption takes the first option at once, but listeners are not told, as the final list
  // shows.
  dd->AddOptions({"Low", "Medium", "High"});
  EXPECT_EQ(caption->text, "Low");
  // Three options make 2 the highest index, so 7 becomes 2.
  dd->SetValue(7);
  EXPECT_EQ(dd->value(), 2);
  EXPECT_EQ(caption->text, "High");
  EXPECT_FALSE(dd->Choose(1)) << "the list is closed";
  dd->Show();
  // An index past the options is refused and the list stays open, which the next call relies on.
  EXPECT_FALSE(dd->Choose(5));
  EXPECT_TRUE(dd->Choose(1));
  EXPECT_FALSE(dd->isExpanded());
  EXPECT_EQ(seen, (std::vector<int>{2, 1}));
}

TEST_F(Widgets, ScrollRectMapsNormalizedPositionToContentAndDrags) {
  RectTransform* view = MakeRect("View", canvas, {0, 0}, {400, 400});
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  view->gameObject()->AddComponent<Image>();
  RectTransform* content = MakeRect("Content", view, {0, 0}, {400, 1400});
  // Top-aligned content: its top edge at the view's top.
  content->SetAnchors({0.f, 1.f}, {1.f, 1.f});
  content->SetPivot({0.5f, 1.f});
  content->SetSizeDelta({0.f, 1400.f});
  content->SetAnchoredPosition({0.f, 0.f});
  scroll->content = content;
  scroll->horizontal = false;
  // Without inertia the content rests where the drag leaves it, so the positions below are exact.
  scroll->inertia = false;
  // 1 is the top and 0 the bottom. The content can travel 1400 - 400 = 1000 units, so position p
  // puts it at (1 - p) * 1000: 0 gives 1000 and 0.5 gives 500.
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.f);
  scroll->SetVerticalNormalizedPosition(0.f);
  EXPECT_NEAR(content->anchoredPosition().y, 1000.f, 1e-3f);
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(content->anchoredPosition().y, 500.f, 1e-3f);

  std::vector<glm::vec2> seen;
  scroll->onValueChanged.AddListener([&](glm::vec2 v) { seen.push_back(v); });
  // The listener came after the last setter and is still called once: the frame reports the move,
  // not the setter.
  RunFrames(1);
  ASSERT_EQ(seen.size(), 1u);
  // A finger drags the list up 100 pixels; horizontal movement is ignored.
  EventSystem::PointerDown(0, {960, 540});
  // The full distance from the press counts, 640 - 540 = 100, taking the content from 500 to 600.
  EventSystem::PointerMove(0, {990, 560});
  EventSystem::PointerMove(0, {990, 640});
  EventSystem::PointerUp(0, {990, 640});
  EXPECT_NEAR(content->anchoredPosition().y, 600.f, 1e-3f);
  EXPECT_NEAR(content->anchoredPosition().x, 0.f, 1e-3f);
  // Dragging past the end stops at it.
  EventSystem::PointerDown(0, {960, 540});
  // The pointer travels 1460 pixels, which would put the content at 2060; it stops at the 1000 of
  // travel.
  EventSystem::PointerMove(0, {960, 2000});
  EventSystem::PointerUp(0, {960, 2000});
  EXPECT_NEAR(content->anchoredPosition().y, 1000.f, 1e-3f);
  RunFrames(1);
  // Two drags before one frame add a single notification, which carries the final position.
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_NEAR(seen.back().y, 0.f, 1e-4f);
}

TEST_F(Widgets, LayoutGroupsArrangeChildrenInOrder) {
  RectTransform* row = MakeRect("Row", canvas, {0, 0}, {500, 100});
  auto* h = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
  h->padding = {10, 10, 5, 5};
  h->spacing = 20.f;
  h->childAlignment = TextAnchor::MiddleLeft;
  std::vector<RectTransform*> items;
  for (int i = 0; i < 3; ++i) items.push_back(MakeRect("I", row, {0, 0}, {50.f + 10 * i, 40}));
  // An inactive child takes neither width nor spacing. If it did, the third item would start at 10
  // + 50 + 20 + 60 + 20 = 160 instead of 80.
  items[1]->gameObject()->SetActive(false);
  h->SetLayout();
  // Left edges at 10 and 10 + 50 + 20 from the row's left; vertically centred.
  // Distances from the parent's left and bottom edges.
  auto left = [](RectTransform* rt) {
    return rt->GetWorldCorners()[0].x - rt->parentRectTransform()->GetWorldCorners()[0].x;
  };
  auto bottom = [](RectTransform* rt) {
    return rt->GetWorldCorners()[0].y - rt->parentRectTransform()->GetWorldCorners()[0].y;
  };
  EXPECT_FLOAT_EQ(left(items[0]), 10.f);
  EXPECT_FLOAT_EQ(left(items[2]), 80.f);
  // Padding leaves 90 of the 100 units of height, so a 40-unit item has 25 above and below it,
  // plus the bottom padding of 5.
  EXPECT_FLOAT_EQ(bottom(items[0]), 30.f);

  RectTransform* column = MakeRect("Column", canvas, {0, 0}, {100, 300});
  auto* v = column->gameObject()->AddComponent<VerticalLayoutGroup>();
  v->spacing = 10.f;
  RectTransform* a = MakeRect("A", column, {0, 0}, {80, 50});
  RectTransform* b = MakeRect("B", column, {0, 0}, {80, 50});
  v->SetLayout();
  // Corner 1 is the top left. A column fills from the top down, so B starts one height and one gap
  // lower: 50 + 10 = 60.
  EXPECT_FLOAT_EQ(column->GetWorldCorners()[1].y - a->GetWorldCorners()[1].y, 0.f);
  EXPECT_FLOAT_EQ(column->GetWorldCorners()[1].y - b->GetWorldCorners()[1].y, 60.f);

  RectTransform* grid = MakeRect("Grid", canvas, {0, 0}, {350, 500});
  auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
  g->cellSize = {100, 80};
  g->spacing = {20, 10};
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 4; ++i) cells.push_back(MakeRect("C", grid, {0, 0}, {5, 5}));
  g->SetLayout();
  EXPECT_EQ(g->ColumnCount(4), 3);  // (350 + 20) / 120
  // The grid replaces the child's own 5 x 5 size with the cell size.
  EXPECT_EQ(cells[3]->rect().size(), glm::vec2(100, 80));
  // Two steps of 100 + 20. The fourth cell does not fit in three columns, so it starts the second
  // row, 80 + 10 = 90 lower.
  EXPECT_FLOAT_EQ(left(cells[2]) - left(cells[0]), 240.f);
  EXPECT_FLOAT_EQ(left(cells[3]), 0.f);
  EXPECT_FLOAT_EQ(cells[0]->GetWorldCorners()[1].y - cells[3]->GetWorldCorners()[1].y, 90.f);

  // Extreme settings give a usable count, never an overflow.
  g->cellSize = {1e-30f, 80};
  g->spacing = {0, 10};
  // The quotient is about 3.5e32, far beyond an int, so the count is capped before conversion.
  EXPECT_EQ(g->ColumnCount(4), 1000000000);
  g->cellSize = {NAN, 80};
  EXPECT_EQ(g->ColumnCount(4), 1);
  g->constraint = GridLayoutGroup::Constraint::FixedRowCount;
  g->constraintCount = std::numeric_limits<int>::max();
  // With a fixed row count, columns are children divided by rows, rounded up. The largest int for
  // both must give 1, so the rounding may not overflow by adding them. Five children in two rows
  // give 3.
  EXPECT_EQ(g->ColumnCount(std::numeric_limits<int>::max()), 1);
  g->constraintCount = 2;
  EXPECT_EQ(g->ColumnCount(5), 3);
  g->cellSize = {100, 80};
  g->SetLayout();
  // Four cells in two rows make two columns. The second cell sits beside the first, and the
  // horizontal spacing is 0 by now, so the step is the bare cell width.
  EXPECT_FLOAT_EQ(left(cells[1]) - left(cells[0]), 100.f);
}
