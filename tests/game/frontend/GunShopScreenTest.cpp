#include <glm/gtc/quaternion.hpp>
#include <string>

#include "core/NewGunsUnlockDetails.h"
#include "engine/Engine.h"
#include "engine/input/InputDriver.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/FrontEndScenes.h"

namespace {

using engine::GameObject;

// The main menu's gun arsenal, built by the real menu and used button by button.
class GunShopScreen : public testing_support::FrontEndScenes {
 protected:
  void TearDown() override {
    engine::InputDriver::ReleaseMouseButton(0);
    FrontEndScenes::TearDown();
  }
  static std::string Text(const std::string& name) {
    GameObject* g = Find(name);
    auto* t = g ? g->GetComponent<engine::Text>() : nullptr;
    return t ? t->text : "<none>";
  }
  static glm::vec2 Centre(const std::string& name) {
    auto c = Find(name)->GetComponent<engine::RectTransform>()->GetWorldCorners();
    return {(c[0].x + c[2].x) / 2.f, (c[0].y + c[2].y) / 2.f};
  }
};

TEST_F(GunShopScreen, OpensOnTheRifleInUseTurnsUnderTheFingerAndPicksFromTheRow) {
  OpenMainMenu();
  ASSERT_TRUE(Press("AcceptPressed"));
  ASSERT_FALSE(Shown("NewGunsArsenalPanel"));
  ASSERT_TRUE(Press("ArsenalPanelButton"));
  ASSERT_TRUE(Shown("NewGunsArsenalPanel"));

  // data/guns.json: with nothing stored the rifle in use is the highest, the M4 (index 6); the
  // largest impact is 120 (Barrett), the largest range 1000.
  ASSERT_EQ(NewGunsUnlockDetails::CurrentUsingRifleIndex, 6);
  EXPECT_TRUE(Shown("Gun_M4"));
  EXPECT_FALSE(Shown("Gun_Pistol"));
  EXPECT_EQ(Text("GunsName"), "M4");
  EXPECT_EQ(Text("ImpactText"), "31/100");  // 38 of 120
  EXPECT_EQ(Text("RangeText"), "47/100");   // 470 of 1000
  EXPECT_EQ(Text("HandlingText"), "88/100");
  EXPECT_EQ(Text("AccuracyText"), "77/100");
  // Only the rifles' buttons show, and no gun is locked.
  EXPECT_TRUE(Shown("ShowGunByIndex2"));
  EXPECT_FALSE(Shown("ShowGunByIndex0"));
  EXPECT_FALSE(Shown("ShowGunByIndex3"));
  EXPECT_FALSE(Shown("Lock"));

  // The row shows another gun: the Scar (index 1).
  ASSERT_TRUE(Press("ShowGunByIndex1"));
  EXPECT_TRUE(Shown("Gun_Scar"));
  EXPECT_FALSE(Shown("Gun_M4"));
  EXPECT_EQ(Text("GunsName"), "Scar");
  EXPECT_EQ(Text("ImpactText"), "25/100");  // 30 of 120
  EXPECT_EQ(Text("RangeText"), "42/100");   // 420 of 1000
  EXPECT_EQ(Text("HandlingText"), "98/100");
  EXPECT_EQ(Text("AccuracyText"), "67/100");

  // A drag from the gun's picture turns the gun and fades the details; they come back after.
  GameObject* shown = Find("Gun_Scar");
  const glm::quat before = shown->transform()->localRotation();
  auto* details = Find("GunDetails")->GetComponent<engine::CanvasGroup>();
  glm::vec2 at = Centre("GunImage");
  engine::InputDriver::SetMousePosition(at);
  engine::InputDriver::PressMouseButton(0);
  RunFrames(1);
  for (int i = 0; i < 10; ++i) {
    at.x -= 20.f;
    engine::InputDriver::SetMousePosition(at);
    RunFrames(1);
  }
  EXPECT_FALSE(details->interactable);
  EXPECT_LT(details->alpha, 1.f);
  // 20 pixels a frame at 15 degrees per pixel-second is 300 degrees a second, far past the
  // 15 of the untouched turn.
  const float turned = glm::degrees(
      2.f *
      std::acos(std::min(1.f, std::abs(glm::dot(before, shown->transform()->localRotation())))));
  EXPECT_GT(turned, 20.f);
  engine::InputDriver::ReleaseMouseButton(0);
  RunSeconds(1.f);
  EXPECT_TRUE(details->interactable);
  EXPECT_FLOAT_EQ(details->alpha, 1.f);

  ASSERT_TRUE(Press("BackButtonPressed"));
  EXPECT_FALSE(Shown("NewGunsArsenalPanel"));
}

}  // namespace
