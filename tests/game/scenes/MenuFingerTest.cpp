#include <memory>
#include <string>
#include <vector>

#include "core/FileManagerMainMenu.h"
#include "core/ImageID.h"
#include "core/PersonalInfoMainMenu.h"
#include "core/PlayerConstantDataMainMenu.h"
#include "core/SetLanguagePanelManagerTorvik.h"
#include "engine/Engine.h"
#include "engine/input/InputDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "frontend/ButtonPosition.h"
#include "frontend/ProfileImageHolderMainMenu.h"
#include "frontend/UIPositionerScript.h"
#include "platform/Services.h"
#include "platform/localization/ILocalization.h"
#include "platform/testing/FakeAnalytics.h"
#include "support/FrontEndScenes.h"

namespace {

// The main menu's panels as a player works them with a finger and the keyboard: nothing set
// from outside.
class MenuFinger : public testing_support::FrontEndScenes {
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
  // The middle of a widget on the screen, where a finger touches it.
  static glm::vec2 CentreOf(const engine::GameObject& g) {
    auto* rect = g.GetComponent<engine::RectTransform>();
    engine::Canvas::RefreshRootOf(rect);
    const glm::vec3 world = rect->transform()->TransformPoint({rect->rect().center(), 0.f});
    auto* canvas = rect->GetComponentInParent<engine::Canvas>();
    return engine::RectTransformUtility::WorldToScreenPoint(
        canvas ? canvas->eventCamera() : nullptr, world);
  }
  static void TapOn(const std::string& name) { engine::UiDriver::TapAt(CentreOf(*Find(name))); }

  std::shared_ptr<platform::fakes::FakeAnalytics> analytics;
};

// The name editor: a tap on the field, the keyboard's letters, the change button.
TEST_F(MenuFinger, ATappedNameFieldTakesTheTypedNameAndTheChangeButtonSavesIt) {
  PersonalInfoMainMenu p;
  p.UserName = "Rookie";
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
  PersonalInfoMainMenu saved;
  float version = 0.f;
  ASSERT_TRUE(FileManagerMainMenu::GetInstance().DeserializeAndGetData(
      saved, version, std::string(PlayerConstantDataMainMenu::PERSONALINFOPATH)));
  EXPECT_EQ(saved.UserName, "Sharpshooter");
}

}  // namespace

namespace {

// Every avatar of the picker stands apart from the others, and a tap on one picks that one.
TEST_F(MenuFinger, EachAvatarOfThePickerIsTappedOnItsOwn) {
  OpenMainMenu();
  ASSERT_TRUE(Press("AcceptPressed"));
  ASSERT_TRUE(Press("ProfileButton"));
  ASSERT_TRUE(Press("EditImageButton"));
  RunFrames(1);
  std::vector<engine::GameObject*> avatars;
  for (engine::Button* b : engine::FindObjectsOfType<engine::Button>())
    if (b->name() == "AvatarButton" && b->isActiveAndEnabled()) avatars.push_back(b->gameObject());
  ASSERT_EQ(avatars.size(), 8u);
  for (engine::GameObject* avatar : avatars) {
    const int id = avatar->GetComponent<ImageID>()->ImgId;
    engine::UiDriver::TapAt(CentreOf(*avatar));
    RunFrames(1);
    EXPECT_EQ(ProfileImageHolderMainMenu::GetInstance()->CurrentlySelectedImageIndex, id);
    EXPECT_EQ(engine::Prefs::GetInt("PROFILEIMAGEINDEX", -1), id);
  }
}

// The layout editor: the dragged control follows the finger, and saving keeps the place where
// the finger left it.
TEST_F(MenuFinger, ADraggedLayoutControlStaysUnderTheFingerAndIsSavedThere) {
  OpenMainMenu();
  ASSERT_TRUE(Press("AcceptPressed"));
  ASSERT_TRUE(Press("SettingsButton"));
  ASSERT_TRUE(Press("CustomizeControls"));
  RunFrames(1);
  engine::GameObject* jump = Find("LayoutJump");
  ASSERT_NE(jump, nullptr);
  const glm::vec2 from = CentreOf(*jump);
  const glm::vec2 to{1500.f, 700.f};
  engine::InputDriver::SetMousePosition(from);
  engine::InputDriver::PressMouseButton(0);
  RunFrames(2);
  engine::InputDriver::SetMousePosition((from + to) * 0.5f);
  RunFrames(2);
  EXPECT_NEAR(CentreOf(*jump).x, (from.x + to.x) * 0.5f, 0.5f);
  engine::InputDriver::SetMousePosition(to);
  RunFrames(2);
  engine::InputDriver::ReleaseMouseButton(0);
  RunFrames(2);
  EXPECT_NEAR(CentreOf(*jump).x, to.x, 0.5f);
  EXPECT_NEAR(CentreOf(*jump).y, to.y, 0.5f);

  ASSERT_TRUE(Press("SaveLayout"));
  ButtonPosition saved;
  float version = 0.f;
  ASSERT_TRUE(FileManagerMainMenu::GetInstance().DeserializeAndGetData(
      saved, version, std::string(UIPositionerScript::CustomLayoutPath)));
  EXPECT_NEAR(saved.JumpButtonPositionPosition.x, to.x, 0.5f);
  EXPECT_NEAR(saved.JumpButtonPositionPosition.y, to.y, 0.5f);
}

// After the first start the settings open the language panel again; a language button and
// Next make it the language of the game's texts.
TEST_F(MenuFinger, TheSettingsOpenTheLanguagePanel) {
  engine::Prefs::SetInt(SetLanguagePanelManagerTorvik::kPrivacyAcceptedKey, 1);
  OpenMainMenu();
  EXPECT_FALSE(Shown("LanguageSetPanel"));
  ASSERT_TRUE(Press("SettingsButton"));
  ASSERT_TRUE(Press("LanguageSettingsButton"));
  ASSERT_TRUE(Shown("LanguageSetPanel"));
  ASSERT_TRUE(Press("Language_Hindi"));
  ASSERT_TRUE(Press("LanguageNextButton"));
  EXPECT_FALSE(Shown("LanguageSetPanel"));
  EXPECT_EQ(platform::Services::Get<platform::ILocalization>().CurrentLanguage().code, "hi");
  ASSERT_TRUE(Press("SettingsOkay"));
  EXPECT_FALSE(Shown("SettingsPanel"));
}

}  // namespace
