/*
 * Checks how the arsenal screen presents guns: the scroll position of the gun row, the ratings out
 * of a hundred, and the fade of the details. The first part calls a static function with plain
 * numbers. The others build a small scene inside the LoadScene callback, keep raw pointers to its
 * components, and then drive those components directly and read back labels, indices or alpha.
 */
#include <memory>

#include "core/GunsDetailsArsenalPanel.h"
#include "engine/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "frontend/DetailsHiderDuringRotation.h"
#include "frontend/GunsDetailDisplay.h"
#include "frontend/NewGunsArsenalPanelManager.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;

class ArsenalDisplay : public testing_support::EngineFixture {};

TEST_F(ArsenalDisplay, ScrollPositionOfTheGunRow) {
  struct Case {
    int index;
    float value;
  };
  // The expected values fit (index - 3) / (count - 6) held between 0 and 1: index 6 of 10 gives 3
  // / 4 = 0.75, and index 7 gives 1. With six guns the divisor would be 0, and the expected answer
  // is 1.
  for (const Case c : {Case{2, 0.f}, Case{3, 0.f}, Case{6, 0.75f}, Case{7, 1.f}, Case{9, 1.f}})
    EXPECT_FLOAT_EQ(NewGunsArsenalPanelManager::ScrollValueFor(c.index, 10), c.value) << c.index;
  EXPECT_FLOAT_EQ(NewGunsArsenalPanelManager::ScrollValueFor(3, 6), 1.f);
}

TEST_F(ArsenalDisplay, RatingsOutOfAHundredAndZeroWithoutAMaximum) {
  GunsDetailDisplay* display = nullptr;
  NewGunsArsenalPanelManager* screen = nullptr;
  std::shared_ptr<Ostrel::WeaponSettingSO> strong, weak;
  LoadScene("arsenal", [&](engine::Scene&) {
    GameObject* root = GameObject::Create("Arsenal");
    display = root->AddComponent<GunsDetailDisplay>();
    for (auto* t : {&display->GunsName, &display->ImpactText, &display->RangeText,
                    &display->HandlingText, &display->AccuracyText})
      *t = GameObject::Create("Label", root->transform())->AddComponent<engine::Text>();
    screen = root->AddComponent<NewGunsArsenalPanelManager>();
    // The gun with index 10 is added first, so the list starts out of order and the sort has
    // something to do.
    for (int i : {10, 0}) {
      auto s = std::make_shared<Ostrel::WeaponSettingSO>();
      s->WeaponIndex = i;
      s->weaponName = i ? "Barrett" : "Pistol";
      s->BulletPowerVal = i ? 80 : 20;
      s->bulletInitialVelocity = i ? 900.f : 300.f;
      GameObject* gun = GameObject::Create("Gun", root->transform());
      auto* details = gun->AddComponent<GunsDetailsArsenalPanel>();
      details->WeaponsSetting = s;
      screen->AllGuns.emplace_back(gun);
      (i ? strong : weak) = s;
    }
  });
  // Sorted by index on creation: the pistol first.
  ASSERT_EQ(screen->AllGuns.size(), 2u);
  auto* first = screen->AllGuns[0]->GetComponent<GunsDetailsArsenalPanel>();
  EXPECT_EQ(first->WeaponsSetting, weak);
  auto* barrett = screen->AllGuns[1]->GetComponent<GunsDetailsArsenalPanel>();
  // Set after the scene has loaded, so these replace whatever values the panel held. With 80 and
  // 900 from the loop as maxima, 40 * 100 / 80 and 450 * 100 / 900 both give 50.
  barrett->ImpactValue = 40;
  barrett->RangeValue = 450;
  display->ShowNewGunsDetails(*barrett);
  EXPECT_EQ(display->HandlingText->text, "80/100");
  EXPECT_EQ(display->AccuracyText->text, "85/100");
  EXPECT_EQ(display->ImpactText->text, "50/100");  // 40 of 80
  EXPECT_EQ(display->RangeText->text, "50/100");   // 450 of 900
  EXPECT_EQ(display->GunsName->text, "Barrett");
  // A maximum of 0 has to give a rating of 0 and not a division by zero.
  EXPECT_EQ(GunsDetailDisplay::Rating(40.f, 0.f), 0);
  screen->ShowGunByIndex(7);  // outside the list: nothing changes
  EXPECT_EQ(screen->GetCurrentGunIndex(), 0);
}

TEST_F(ArsenalDisplay, DetailsFadeOutAndBackIn) {
  DetailsHiderDuringRotation* hider = nullptr;
  LoadScene("arsenal", [&](engine::Scene&) {
    GameObject* g = GameObject::Create("Details");
    hider = g->AddComponent<DetailsHiderDuringRotation>();
    hider->ArsenalCanvasGroup = g->AddComponent<engine::CanvasGroup>();
  });
  hider->Hide();
  // Input is cut off inside Hide() itself, before any frame of the fade has run.
  EXPECT_FALSE(hider->ArsenalCanvasGroup->interactable);
  RunSeconds(0.2f);
  // At 2.6 alpha a second, 0.2 seconds take off 0.52 and leave 0.48. The tolerance equals about
  // 0.023 seconds of fading, which absorbs frame rounding.
  EXPECT_NEAR(hider->ArsenalCanvasGroup->alpha, 1.f - 2.6f * 0.2f, 0.06f);
  hider->Show();  // replaces the fade out
  EXPECT_TRUE(hider->ArsenalCanvasGroup->interactable);
  // The fade in starts near 0.48 and has to end at exactly 1. A fade out still running beside it
  // would pull the alpha down again.
  RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(hider->ArsenalCanvasGroup->alpha, 1.f);
}

}  // namespace
