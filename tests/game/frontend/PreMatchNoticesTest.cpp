/*
 * Builds each small piece of interface by hand from bare game objects, runs frames so that its
 * startup code executes, and then calls its handlers directly. The store row and the upgrade offer
 * must be reachable through their static instances once a frame has run. The upgrade test also
 * puts a loading manager into the scene, because declining the offer has to end in a running load.
 * The notice gets no call at all: activation starts it and elapsed time ends it.
 */
#include <glm/glm.hpp>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "frontend/LevelSelectionAdNotAvalPnelFalse.h"
#include "frontend/LevelSelectionUpgradeGun.h"
#include "frontend/LoadingGameManager.h"
#include "frontend/WeaponSelectorButtonsMainMenu.h"
#include "match/MapPartsManager.h"
#include "support/EngineFixture.h"

// The smaller pieces around the pre-match screens: the store's row of item buttons, the
// gun-upgrade offer of a campaign level and the no-video notice.
namespace {

using engine::GameObject;

class PreMatchNotices : public testing_support::EngineFixture {};

TEST_F(PreMatchNotices, TheStoreRowHighlightsOneItemAndScrollsToIt) {
  GameObject* row = GameObject::Create("ItemButtons");
  auto* buttons = row->AddComponent<WeaponSelectorButtonsMainMenu>();
  buttons->WeaponsButtonScroller =
      GameObject::Create("Scroller", row->transform())->AddComponent<engine::Scrollbar>();
  for (int i = 0; i < 5; ++i) {
    GameObject* item = GameObject::Create("Item", row->transform());
    buttons->ButtonsSelectedIndicator.emplace_back(
        GameObject::Create("Selected", item->transform())->AddComponent<engine::Image>());
    buttons->WeaponsNameTexts.emplace_back(
        GameObject::Create("Name", item->transform())->AddComponent<engine::Text>());
    buttons->NumberOfAmmoText.emplace_back(
        GameObject::Create("Ammo", item->transform())->AddComponent<engine::Text>());
  }
  RunFrames(1);
  // Starting selects the first item.
  EXPECT_EQ(WeaponSelectorButtonsMainMenu::GetInstance(), buttons);
  EXPECT_TRUE(buttons->ButtonsSelectedIndicator[0]->enabled());

  buttons->SelectGivenButton(3);
  // With five items, index 3 has to give 0.4, which equals 1 - 3/5. Dividing by the last index
  // instead of the count would give 0.25.
  EXPECT_FLOAT_EQ(buttons->WeaponsButtonScroller->value(), 0.4f);
  const glm::vec4 black{0.f, 0.f, 0.f, 1.f}, white{1.f, 1.f, 1.f, 1.f};
  for (int i = 0; i < 5; ++i) {
    // Item 0 was highlighted at startup, so checking the whole row also proves that the previous
    // selection was cleared.
    EXPECT_EQ(buttons->ButtonsSelectedIndicator[i]->enabled(), i == 3) << i;
    EXPECT_EQ(buttons->WeaponsNameTexts[i]->color, i == 3 ? black : white) << i;
    EXPECT_EQ(buttons->NumberOfAmmoText[i]->color, i == 3 ? black : white) << i;
  }
  // An index outside the row highlights nothing.
  buttons->WeaponSelectorButtonPressed(9);
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(buttons->ButtonsSelectedIndicator[i]->enabled()) << i;
}

TEST_F(PreMatchNotices, DecliningTheGunUpgradeHidesItsButtonsAndLoadsTheLevel) {
  GameObject* root = GameObject::Create("Canvas");
  // The offer is given no reference to this loader and has to reach it by itself. The loading
  // panel starts inactive, so finding it active at the end shows that the load began.
  auto* loader = root->AddComponent<LoadingGameManager>();
  loader->LoadingPanel = GameObject::Create("LoadingPanel", root->transform());
  loader->LoadingPanel->SetActive(false);
  GameObject* panel = GameObject::Create("UpgradeGunPanel", root->transform());
  auto* offer = panel->AddComponent<LevelSelectionUpgradeGun>();
  offer->CashButton = GameObject::Create("CashButton", panel->transform());
  offer->GoldButton = GameObject::Create("GoldButton", panel->transform());
  offer->CloseButton = GameObject::Create("CloseButton", panel->transform());
  offer->NotEnoughText =
      GameObject::Create("NotEnoughText", panel->transform())->AddComponent<engine::Text>();
  RunFrames(1);
  EXPECT_EQ(LevelSelectionUpgradeGun::GetInstance(), offer);
  EXPECT_FALSE(offer->NotEnoughText->gameObject()->activeSelf());

  MapPartsManager::_mapPart = 3;
  offer->NotNowPressed();
  EXPECT_FALSE(offer->CashButton->activeSelf());
  EXPECT_FALSE(offer->GoldButton->activeSelf());
  EXPECT_FALSE(offer->CloseButton->activeSelf());
  EXPECT_TRUE(loader->isLoading());
  EXPECT_TRUE(loader->LoadingPanel->activeSelf());
}

TEST_F(PreMatchNotices, TheNoVideoNoticeClosesItselfAfterTwoAndAHalfSecondsEachTime) {
  GameObject* notice = GameObject::Create("AdNotAvailable");
  notice->AddComponent<LevelSelectionAdNotAvalPnelFalse>();
  // The second pass shows that the countdown starts afresh on activation and not just once in the
  // object's life. Each pass brackets the limit: still open at 2.4 seconds, closed at 2.6.
  for (int shown = 0; shown < 2; ++shown) {
    notice->SetActive(true);
    RunSeconds(2.4f);
    EXPECT_TRUE(notice->activeSelf()) << shown;
    RunSeconds(0.2f);
    EXPECT_FALSE(notice->activeSelf()) << shown;
  }
}

}  // namespace
