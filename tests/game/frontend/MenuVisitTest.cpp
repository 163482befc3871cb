/*
 * Plays one long menu visit and follows cash, gold and item counts from the live ledger in
 * RemoteValueFetch to the saved files and back after a restart. Each purchase is made once and
 * then repeated or answered again, and the totals must move only once. The steps depend on each
 * other: cash goes from 5000 to 5500 with the package and to 2400 with the upgrade, and the
 * balances left at the end are what the restart must bring back.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/FetchingAndUpdatingGamestoreMainMenu.h"
#include "core/FetchingAndUpdatingPlayerManagerMainMenu.h"
#include "core/FileManagerMainMenu.h"
#include "core/PlayerConstantDataMainMenu.h"
#include "core/RemoteValueFetch.h"
#include "engine/Engine.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/UiDriver.h"
#include "frontend/ArsenalPanelShowNextGun.h"
#include "frontend/MainMenuArsenalGunSettings.h"
#include "platform/Services.h"
#include "platform/testing/FakeAdNetwork.h"
#include "platform/testing/FakeAnalytics.h"
#include "scenes/AdOffersPrefab.h"
#include "scenes/ArsenalPanelPrefab.h"
#include "services/AdRequestHandler.h"
#include "support/MenuScene.h"

namespace {

using engine::GameObject;
using R = RemoteValueFetch;
using Data = Zelkora::AdManager::RewardCallbackData;

// A whole menu visit with every kind of purchase, double taps and every video answered twice,
// then a restart over the same data folder: exactly what was earned and bought survives.
class MenuVisit : public testing_support::MenuScene {
 protected:
  // The fakes are registered after the base set-up and before a test opens the menu, so the menu's
  // code finds them in place.
  void SetUp() override {
    MenuScene::SetUp();
    network = std::make_shared<platform::fakes::FakeAdNetwork>();
    platform::Services::Set<platform::IAdNetwork>(network);
    platform::Services::Set<platform::IAnalytics>(
        std::make_shared<platform::fakes::FakeAnalytics>());
  }
  // Reads the count from the file rather than from memory. It gives -1 when there is no record,
  // which keeps that apart from a count of zero.
  int Saved(int id) {
    std::vector<PurchaseRecord> r;
    float v = 0.f;
    FileManagerMainMenu::GetInstance().DeserializeAndGetData(
        r, v, std::string(PlayerConstantDataMainMenu::ASSETPURCHASEINFOPATH));
    auto it =
        std::find_if(r.begin(), r.end(), [id](const PurchaseRecord& p) { return p.AssetId == id; });
    return it == r.end() ? -1 : it->PurchaseCount;
  }
  PersonalInfoMainMenu SavedProfile() {
    PersonalInfoMainMenu p;
    float v = 0.f;
    FileManagerMainMenu::GetInstance().DeserializeAndGetData(
        p, v, std::string(PlayerConstantDataMainMenu::PERSONALINFOPATH));
    return p;
  }
  // Each round raises the reward, then the close, then runs a frame. The second round answers a
  // video that was already answered, so the caller must see a single grant.
  void DeliverTwice() {
    for (int i = 0; i < 2; ++i) {
      network->RaiseRewarded();
      network->RaiseClosed();
      RunFrames(1);
    }
  }
  std::shared_ptr<platform::fakes::FakeAdNetwork> network;
};

TEST_F(MenuVisit, EverythingEarnedSurvivesARestartAndNothingIsPaidTwice) {
  OpenMenu();
  auto& profile = *FetchingAndUpdatingPlayerManagerMainMenu::GetInstance()->PlayerSavedInfo;
  profile.TotalCash = 5000;
  profile.TotalGold = 100;
  GameObject::Create("Ads")->AddComponent<Zelkora::AdManager::AdRequestHandler>();
  RunSeconds(2.6f);
  network->available = true;
  // Counts taken before anything is bought, so the final checks measure the change and do not
  // depend on the starting stock.
  const int scarBullets = Saved(2), armour = Saved(11), helmets = Saved(10);

  GameObject* arsenal = engine::Instantiate(scenes::ArsenalPanelPrefab());
  engine::Instantiate(scenes::AdOffersPrefab());
  RunFrames(3);

  // A package (500 cash, 40 Scar bullets), its video answered twice.
  ASSERT_TRUE(engine::UiDriver::Press("AdsButton"));
  RunFrames(1);
  ASSERT_TRUE(engine::UiDriver::Press("AdPackage0"));
  DeliverTwice();
  ASSERT_TRUE(engine::UiDriver::Press("OkRewardEarnedButton"));
  ASSERT_TRUE(engine::UiDriver::Press("AdsBackButton"));
  // 5000 + 500; a second grant would have made it 6000.
  EXPECT_EQ(R::TotalCash, 5500);

  // A Scar upgrade for cash, tapped twice.
  ASSERT_TRUE(engine::UiDriver::Press("ScarUpgradeCashButton"));
  EXPECT_FALSE(engine::UiDriver::Press("ScarUpgradeCashButton"));
  // Calls the handler directly, past the button that no longer takes a press, so the handler
  // itself must refuse the second purchase.
  GameObject::Find("ScarPanel")
      ->GetComponent<MainMenuArsenalGunSettings>()
      ->UpdateWithCashPressed();
  // One price of 3100 taken from 5500.
  EXPECT_EQ(R::TotalCash, 2400);

  // Body armour for 40 gold; then a helmet for a video answered twice.
  auto* carousel = arsenal->GetComponent<ArsenalPanelShowNextGun>();
  carousel->ShowNextGun(3);
  RunFrames(2);
  ASSERT_TRUE(engine::UiDriver::Press("KelvarBuyButton"));
  carousel->ShowNextGun(1);
  RunFrames(2);
  // The armour leaves 100 - 40 = 60 gold, just enough for the helmet, so without this line no
  // video would be offered.
  R::TotalGold = 50;  // short of the helmet's 60 gold: the video is offered
  R::UpdatePurchasedData();
  ASSERT_TRUE(engine::UiDriver::Press("HelmetBuyButton"));
  DeliverTwice();
  EXPECT_EQ(R::TotalGold, 50);

  // Objects from the first visit must not be used past this point; the checks below rely on saved
  // data, static values and the counts copied earlier.
  SimulateRestart();
  OpenMenu();
  // Refills the ledger before it is compared, so the balances come from what was stored.
  R::FetchDataFromRemote();
  EXPECT_EQ(R::TotalCash, 2400);
  EXPECT_EQ(R::TotalGold, 50);
  EXPECT_EQ(SavedProfile().TotalCash, 2400u);
  // One package's 40 bullets; a double grant would show as 80.
  EXPECT_EQ(Saved(2), scarBullets + 40);
  EXPECT_EQ(Saved(11), armour + 1);
  EXPECT_EQ(Saved(10), helmets + 1);
  EXPECT_EQ(engine::Prefs::GetInt("scarfirerate"), 10);
  EXPECT_EQ(R::DefaultGunIndex, 12);
  EXPECT_GE(R::TotalCash, 0);
  EXPECT_GE(R::TotalGold, 0);
}

}  // namespace
