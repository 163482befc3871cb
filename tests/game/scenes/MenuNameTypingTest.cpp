/*
 * Plays through a change of user name in the main menu, from a tap on the field to the record on
 * disk. A profile with an old name is saved before the menu opens, then button presses lead to the
 * editor, and simulated touch and typing fill its field. The new name is checked in the field, in
 * the profile's label and in a record read back from the file. Frames are run between input and
 * check, so that the menu can take the input in.
 */
#include <memory>
#include <string>

#include "core/FileManagerMainMenu.h"
#include "core/PersonalInfoMainMenu.h"
#include "core/PlayerConstantDataMainMenu.h"
#include "engine/Engine.h"
#include "engine/input/InputDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "platform/Services.h"
#include "platform/testing/FakeAnalytics.h"
#include "support/FrontEndScenes.h"

namespace {

// The name editor as a player uses it: a tap on the field, the keyboard's letters, the change
// button; nothing set from outside.
class MenuNameTyping : public testing_support::FrontEndScenes {
 protected:
  void SetUp() override {
    FrontEndScenes::SetUp();
    analytics = std::make_shared<platform::fakes::FakeAnalytics>();
    platform::Services::Set<platform::IAnalytics>(analytics);
  }
  void TearDown() override {
    analytics->AnswerDependencyCheck();
    FrontEndScenes::TearDown();
  }
  static std::string TextOf(const std::string& name) {
    engine::GameObject* g = Find(name);
    auto* t = g ? g->GetComponent<engine::Text>() : nullptr;
    return t ? t->text : "<none>";
  }
  // A finger's tap at the middle of the named widget.
  static void TapOn(const std::string& name) {
    auto* rect = Find(name)->GetComponent<engine::RectTransform>();
    // The canvas is refreshed before the rect is read, so that the centre comes from the current
    // layout.
    engine::Canvas::RefreshRootOf(rect);
    const glm::vec3 world = rect->transform()->TransformPoint({rect->rect().center(), 0.f});
    auto* canvas = rect->GetComponentInParent<engine::Canvas>();
    engine::UiDriver::TapAt(engine::RectTransformUtility::WorldToScreenPoint(
        canvas ? canvas->eventCamera() : nullptr, world));
  }

  std::shared_ptr<platform::fakes::FakeAnalytics> analytics;
};

TEST_F(MenuNameTyping, ATappedFieldTakesTheTypedNameAndTheChangeButtonSavesIt) {
  PersonalInfoMainMenu p;
  p.UserName = "Rookie";
  // Saved before the menu opens, under a name unlike the typed one, so the old name cannot satisfy
  // the later checks.
  ASSERT_TRUE(FileManagerMainMenu::GetInstance().SerializeAndSave(
      p, std::string(PlayerConstantDataMainMenu::PERSONALINFOPATH), 1.0f));
  OpenMainMenu();
  ASSERT_TRUE(Press("AcceptPressed"));
  ASSERT_TRUE(Press("ProfileButton"));
  ASSERT_TRUE(Press("EditUserNameButton"));
  auto* field = Find("UserNameInput")->GetComponent<engine::InputField>();

  // Letters typed before the field is tapped go nowhere.
  engine::InputDriver::TypeText("Lost");
  RunFrames(2);
  EXPECT_EQ(field->text(), "");
  TapOn("UserNameInput");
  RunFrames(1);
  ASSERT_TRUE(field->isFocused());
  engine::InputDriver::TypeText("Sharpshooter");
  RunFrames(2);
  EXPECT_EQ(field->text(), "Sharpshooter");
  // The player sees the letters in the field.
  EXPECT_EQ(TextOf("UserNameText"), "Sharpshooter");

  ASSERT_TRUE(Press("UserNameChangeButton"));
  RunFrames(2);
  EXPECT_FALSE(Shown("EditUserNamePanel"));
  EXPECT_EQ(TextOf("UserName"), "Sharpshooter");
  // An empty record filled from the file shows that the name was stored and not merely displayed.
  PersonalInfoMainMenu saved;
  float version = 0.f;
  ASSERT_TRUE(FileManagerMainMenu::GetInstance().DeserializeAndGetData(
      saved, version, std::string(PlayerConstantDataMainMenu::PERSONALINFOPATH)));
  EXPECT_EQ(saved.UserName, "Sharpshooter");
}

}  // namespace
