/*
 * Checks two text-driven views of a UI: a dump of what is shown, one line per canvas or widget in
 * hierarchy order, and presses sent to a button by its object's name. The tests share a HUD with a
 * clock, a working button and one that is not interactable. Clicked buttons append their name to
 * one string, so a press can be judged both by its return value and by what that string holds
 * afterwards.
 */
#include <string>

#include "UiBuild.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiDump.h"
#include "support/EngineFixture.h"

using namespace engine;
using ui_test::MakeCamera;
using ui_test::MakeCanvas;
using ui_test::MakeRect;

namespace {
class UiDumpAndDriver : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    LoadScene("s", [](Scene&) {});
    hud = MakeCanvas("HUD");
    MakeRect("Clock", hud, {0, 500}, {200, 50})->gameObject()->AddComponent<Text>()->text = "02:59";
    play = MakeButton("PlayButton", hud, {0, 0});
    buy = MakeButton("BuyButton", hud, {400, 0});
    buy->interactable = false;
  }
  Button* MakeButton(const std::string& name, Component* parent, glm::vec2 at) {
    RectTransform* rt = MakeRect(name, parent, at, {200, 80});
    rt->gameObject()->AddComponent<Image>();
    auto* b = rt->gameObject()->AddComponent<Button>();
    // The listener keeps its own copy of the name. The semicolon after it makes both the order and
    // the number of clicks readable from the string.
    b->onClick.AddListener([this, name] { pressed += name + ";"; });
    return b;
  }
  Canvas* hud = nullptr;
  Button* play = nullptr;
  Button* buy = nullptr;
  std::string pressed;
};
}  // namespace

TEST_F(UiDumpAndDriver, DumpListsWhatIsShownInHierarchyOrder) {
  auto* slider =
      MakeRect("Sensitivity", hud, {0, -300}, {300, 30})->gameObject()->AddComponent<Slider>();
  slider->SetMaxValue(100.f);
  slider->SetValue(37.5f);
  MakeRect("AutoShoot", hud, {0, -400}, {50, 50})->gameObject()->AddComponent<Toggle>();
  // Three ways to be out of sight, none of which may reach the dump: an inactive object, a group
  // at alpha 0, which hides the Ghost text below it too, and a disabled canvas with its Price
  // text.
  RectTransform* hiddenPanel = MakeRect("Hidden", hud, {0, 0}, {10, 10});
  hiddenPanel->gameObject()->AddComponent<Text>()->text = "secret";
  hiddenPanel->gameObject()->SetActive(false);
  RectTransform* faded = MakeRect("Faded", hud, {0, 0}, {10, 10});
  faded->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.f;
  MakeRect("Ghost", faded, {0, 0}, {10, 10})->gameObject()->AddComponent<Text>()->text = "boo";
  Canvas* off = MakeCanvas("Shop");
  MakeRect("Price", off, {0, 0}, {10, 10})->gameObject()->AddComponent<Text>()->text = "100";
  off->SetEnabled(false);

  // Nothing sets the toggle, so "on" is the state it starts in. The buttons' images get no lines
  // of their own.
  EXPECT_EQ(UiDump::Text(),
            "Canvas HUD\n"
            "Text Clock \"02:59\"\n"
            "Button PlayButton interactable\n"
            "Button BuyButton not interactable\n"
            "Slider Sensitivity 37.5\n"
            "Toggle AutoShoot on\n");

  // A group that stops interaction shows in the button's state.
  hud->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
  // The button's own interactable flag is still true here; the group above it decides.
  EXPECT_NE(UiDump::Text().find("Button PlayButton not interactable"), std::string::npos);
}

TEST_F(UiDumpAndDriver, PressGoesThroughPointerRouting) {
  EXPECT_TRUE(UiDriver::Press("PlayButton"));
  EXPECT_FALSE(UiDriver::Press("BuyButton")) << "not interactable";
  EXPECT_FALSE(UiDriver::Press("NoSuchButton"));
  // The refused presses may not reach a listener, so the string holds the first click alone.
  EXPECT_EQ(pressed, "PlayButton;");

  // Covered by a raycast target drawn later: the press lands on the cover.
  MakeRect("Popup", hud, {0, 0}, {600, 600})->gameObject()->AddComponent<Image>();
  // The popup spans 660..1260 by 240..840 on screen and the button 860..1060 by 500..580, so no
  // part of the button is left to hit.
  EXPECT_FALSE(UiDriver::Press("PlayButton"));
  // Another button of the same name that is reachable is pressed instead.
  Canvas* top = MakeCanvas("Popups", 10);
  // Centred at x 360, this button ends at 460, clear of the popup's left edge at 660.
  MakeButton("PlayButton", top, {-600, 0});
  EXPECT_TRUE(UiDriver::Press("PlayButton"));
  EXPECT_EQ(pressed, "PlayButton;PlayButton;");
  play->gameObject()->SetActive(false);
  EXPECT_TRUE(UiDriver::Press("PlayButton"));
}

TEST_F(UiDumpAndDriver, PressFindsButtonsOnACameraCanvas) {
  // With the camera raised and turned, world positions on this canvas are not pixels: the press
  // has to go through the camera to find the button at (960 + 700, 540 - 300) = (1660, 240).
  Camera* cam = MakeCamera("UiCam", {0, 50, 0}, "Untagged");
  cam->transform()->SetEulerAngles({0, 90, 0});
  Canvas* controls = MakeCanvas("Controls");
  // The canvas was placed as an overlay and is not refreshed after the switch, so the press must
  // place it itself.
  controls->renderMode = RenderMode::ScreenSpaceCamera;
  controls->worldCamera = cam;
  MakeButton("Fire", controls, {700, -300});
  EXPECT_TRUE(UiDriver::Press("Fire"));
  EXPECT_EQ(pressed, "Fire;");
}

// Presses keep what they learnt of the scene between presses: every change that could alter
// which button a name finds is seen at the next press.
TEST_F(UiDumpAndDriver, PressSeesRenamesActivationAndDestructionBetweenPresses) {
  EXPECT_TRUE(UiDriver::Press("PlayButton"));
  play->gameObject()->SetName("StartButton");
  EXPECT_FALSE(UiDriver::Press("PlayButton"));
  EXPECT_TRUE(UiDriver::Press("StartButton"));
  play->gameObject()->SetActive(false);
  EXPECT_FALSE(UiDriver::Press("StartButton"));
  play->gameObject()->SetActive(true);
  // A disabled button on an active object has to be passed over just as an inactive object is.
  play->SetEnabled(false);
  EXPECT_FALSE(UiDriver::Press("StartButton"));
  play->SetEnabled(true);
  EXPECT_TRUE(UiDriver::Press("StartButton"));
  DestroyImmediate(play->gameObject());
  EXPECT_FALSE(UiDriver::Press("StartButton"));
  // The name failed a moment ago; that failure may not be remembered once a new object carries the
  // name.
  MakeButton("StartButton", hud, {0, -200});
  EXPECT_TRUE(UiDriver::Press("StartButton"));
  // The renamed button's listener still says the name it was made with.
  EXPECT_EQ(pressed, "PlayButton;PlayButton;PlayButton;StartButton;");
}

// What the dump passes over without a look at each component: a canvas below an object that
// is no part of any UI, and a text beside a group on one object.
TEST_F(UiDumpAndDriver, DumpFindsCanvasesBelowWorldObjectsAndTextsBesideGroups) {
  GameObject* soldier = GameObject::Create("Soldier");
  GameObject* tag = GameObject::Create("NameTag", soldier->transform());
  tag->AddComponent<RectTransform>();
  tag->AddComponent<Canvas>();
  GameObject* label = GameObject::Create("Label", tag->transform());
  label->AddComponent<RectTransform>();
  // Half faded still counts as shown; only the later change to 0 hides the label.
  label->AddComponent<CanvasGroup>()->alpha = 0.5f;
  label->AddComponent<Text>()->text = "Bob";
  EXPECT_EQ(UiDump::Text(),
            "Canvas HUD\n"
            "Text Clock \"02:59\"\n"
            "Button PlayButton interactable\n"
            "Button BuyButton not interactable\n"
            "Canvas NameTag\n"
            "Text Label \"Bob\"\n");
  label->GetComponent<CanvasGroup>()->alpha = 0.f;
  std::string screens;
  // With true the button lines are left out. The NameTag canvas keeps its line although its one
  // text is now hidden.
  UiDump::Append(screens, true);
  EXPECT_EQ(screens, "Canvas HUD\nText Clock \"02:59\"\nCanvas NameTag\n");
}
