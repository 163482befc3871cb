/*
 * Drives the rewarded-video offers of the main menu and the pre-match screen against a fake ad
 * network and fake analytics. A test presses an offer's button, has the fixture raise the
 * network's rewarded and closed events, and then checks where the grant must arrive: the live
 * profile and purchase records, the files read back from storage, and the static totals of
 * RemoteValueFetch, which the tests call the ledger. Those statics are shared by the offers and
 * the tests, so the fixture loads them before an offer is pressed. Balances are mostly compared
 * with values read at the start of a test, while the overflow tests set their own.
 */
#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include "core/FetchingAndUpdatingGamestoreMainMenu.h"
#include "core/FetchingAndUpdatingPlayerManagerMainMenu.h"
#include "core/FileManagerMainMenu.h"
#include "core/PlayerConstantDataMainMenu.h"
#include "core/RemoteValueFetch.h"
#include "engine/Engine.h"
#include "engine/ui/UiDriver.h"
#include "platform/Services.h"
#include "platform/testing/FakeAdNetwork.h"
#include "platform/testing/FakeAnalytics.h"
#include "scenes/AdOffersPrefab.h"
#include "services/AdRequestHandler.h"
#include "services/AdsCallbackPanelManager.h"
#include "services/AdsMainPanelScript.h"
#include "services/AdsPackagesManagerMainMenu.h"
#include "services/GameStarterAdManager.h"
#include "services/PasoAdManager.h"
#include "support/MenuScene.h"

namespace {

using engine::GameObject;
using engine::Ref;
using C = PlayerConstantDataMainMenu;
using Type = Rewards::RewardType;
using Zelkora::AdManager::AdRequestHandler;

// The parent is set before the component is added, so the component starts out already in its
// place in the hierarchy. With a null parent the object stays where Create puts it.
template <class T>
T* Make(const std::string& name, GameObject* parent = nullptr) {
  GameObject* go = GameObject::Create(name);
  if (parent) go->transform()->SetParent(parent->transform());
  return go->AddComponent<T>();
}

class AdOffers : public testing_support::MenuScene {
 protected:
  // Both fakes are registered before the menu and the offer prefabs exist, so a component that
  // asks Services for the network or analytics while starting up gets the fake. A fatal assertion
  // in here makes the test framework skip the test body.
  void SetUp() override {
    MenuScene::SetUp();
    network = std::make_shared<platform::fakes::FakeAdNetwork>();
    analytics = std::make_shared<platform::fakes::FakeAnalytics>();
    platform::Services::Set<platform::IAdNetwork>(network);
    platform::Services::Set<platform::IAnalytics>(analytics);
    OpenMenu();
    Make<AdRequestHandler>("Ads");

    GameObject* offers = engine::Instantiate(scenes::AdOffersPrefab());
    panels = offers->GetComponentInChildren<AdsCallbackPanelManager>();
    paso = offers->GetComponentInChildren<PasoAdManager>();
    pasoPackage = paso->_ourPackage;
    package = offers->GetComponent<AdsMainPanelScript>()->AdPackagesList.at(0);
    // Each entry is type, amount and gun id, with -1 for a reward that has no gun. The paso tests
    // depend on these numbers: 25 gold and 2 of asset 11.
    pasoPackage->RewardsList = {{Type::GOLD, 25, -1}, {Type::KELVAR, 2, -1}};
    starter = engine::Instantiate(scenes::GameStarterAdOffersPrefab())
                  ->GetComponent<GameStarterAdManager>();
    RunSeconds(2.6f);  // the network starts
    // Fills the ledger's static totals. The tests take them as starting values, so this has to
    // come before a test body reads them.
    RemoteValueFetch::FetchDataFromRemote();
    network->available = true;
    ASSERT_TRUE(engine::UiDriver::Press("AdsButton"));
    RunFrames(1);
  }

  // Returns the live object, not a copy. A test must therefore put the old balance in a local
  // before the grant, or it would compare the new value with itself.
  PersonalInfoMainMenu& Profile() {
    return *FetchingAndUpdatingPlayerManagerMainMenu::GetInstance()->PlayerSavedInfo;
  }
  // A missing record gives -1, which keeps it apart from a record that holds zero. If a record
  // were absent before a grant of 40 and then created with 40, the tests would expect -1 + 40 = 39
  // and fail, so the record has to exist beforehand.
  static int Count(const std::vector<PurchaseRecord>& records, int id) {
    auto it = std::find_if(records.begin(), records.end(),
                           [id](const PurchaseRecord& r) { return r.AssetId == id; });
    return it == records.end() ? -1 : it->PurchaseCount;
  }
  int Live(int id) {
    return Count(*FetchingAndUpdatingGamestoreMainMenu::GetInstance()->PurchasedRecords, id);
  }
  // Reads the file afresh on each call, so it shows what was really written and not what the store
  // singleton holds in memory. The list starts empty, and Count turns an empty list into -1.
  std::vector<PurchaseRecord> SavedRecords() {
    std::vector<PurchaseRecord> r;
    float v = 0.f;
    FileManagerMainMenu::GetInstance().DeserializeAndGetData(r, v,
                                                             std::string(C::ASSETPURCHASEINFOPATH));
    return r;
  }
  PersonalInfoMainMenu SavedProfile() {
    PersonalInfoMainMenu p;
    float v = 0.f;
    FileManagerMainMenu::GetInstance().DeserializeAndGetData(p, v,
                                                             std::string(C::PERSONALINFOPATH));
    return p;
  }
  // The video ends; `earned` says whether the network paid first. `twice` delivers again.
  void Deliver(bool earned, bool twice = false) {
    // The rewarded event goes out before the closed one, so the offer hears of the payment while
    // its request is still open. With earned false the close arrives alone, as when a player
    // leaves the video early. The frame after each round lets the first delivery be handled in
    // full before the repeat comes in.
    for (int i = 0; i < (twice ? 2 : 1); ++i) {
      if (earned) network->RaiseRewarded();
      network->RaiseClosed();
      RunFrames(1);
    }
  }

  // The test keeps its own handle to both fakes after handing them to Services, so it can raise
  // events and read the recorded calls of the same objects the offers use.
  std::shared_ptr<platform::fakes::FakeAdNetwork> network;
  std::shared_ptr<platform::fakes::FakeAnalytics> analytics;
  Ref<AdsCallbackPanelManager> panels;
  Ref<AdsPackagesManagerMainMenu> package, pasoPackage;
  Ref<PasoAdManager> paso;
  Ref<GameStarterAdManager> starter;
};

// The payment arrives three times, twice from the network and once by a direct call, and must
// count once. Starting from 1000 cash the profile has to end at 1500, not 2000 or 2500. The
// bullets are counted under asset 2.
TEST_F(AdOffers, AnEarnedPackageGrantsBothRewardsOnceSavesThemAndShowsThem) {
  const std::uint64_t cash = Profile().TotalCash;
  const int bullets = Live(2);
  ASSERT_TRUE(engine::UiDriver::Press("AdPackage0"));
  EXPECT_EQ(network->recorder.Count("ShowRewardedVideo"), 1);
  Deliver(true, /*twice=*/true);
  package->MyRewardCallback(Zelkora::AdManager::RewardCallbackData::Earned);  // a late repeat
  EXPECT_EQ(Profile().TotalCash, cash + 500);
  EXPECT_EQ(Live(2), bullets + 40);
  EXPECT_EQ(SavedProfile().TotalCash, cash + 500);
  EXPECT_EQ(Count(SavedRecords(), 2), bullets + 40);
  EXPECT_EQ(RemoteValueFetch::TotalCash, static_cast<int>(cash + 500));  // the ledger reloaded

  // Slot one shows cash, which has no gun, so its gun picture must be hidden. Slot two shows
  // bullets and needs the picture of the gun they fit.
  EXPECT_TRUE(panels->RewardEarnedPanel->activeSelf());
  EXPECT_EQ(panels->Combi1Text->text, "+500");
  EXPECT_EQ(panels->CombiPackage1Image->sprite, "Cash");
  EXPECT_FALSE(panels->CombiPackage1GunImage->gameObject()->activeSelf());
  EXPECT_EQ(panels->Combi2Text->text, "+40");
  EXPECT_EQ(panels->CombiPackage2Image->sprite, "Bullet");
  EXPECT_TRUE(panels->CombiPackage2GunImage->gameObject()->activeSelf());
  EXPECT_EQ(panels->CombiPackage2GunImage->sprite, "Scar");

  ASSERT_TRUE(engine::UiDriver::Press("OkRewardEarnedButton"));
  EXPECT_FALSE(panels->RewardEarnedPanel->activeSelf());
  // The OK button switches off the manager's whole object as well as the panel inside it.
  EXPECT_FALSE(panels->gameObject()->activeSelf());
}

// Calls the display method directly, since the gun picture depends on both the reward type and the
// gun id. AR15 bullets show a gun with id 13 but none with 15, and a grenade shows none even with
// id 12, the id the shipped SCAR bullets carry.
TEST_F(AdOffers, TheGunPictureFollowsTheBulletRewardsGun) {
  struct Case {
    Type type;
    int gun;
    bool shown;
    const char* sprite;
  };
  for (const Case& c :
       {Case{Type::SCAR_BULLET, -1, false, ""}, Case{Type::AR15_BULLET, 15, false, ""},
        Case{Type::AR15_BULLET, 13, true, "AR15"}, Case{Type::SNIPER_BULLET, 14, true, "Sniper"},
        Case{Type::GRENADE, 12, false, ""}}) {
    // Cleared before each case so that a sprite left by an earlier row can't satisfy the check.
    // Where an empty sprite is expected, the method must have left the field alone.
    panels->CombiPackage1GunImage->sprite = "";
    panels->DisplayCombiPackage(0, c.type, 7, c.gun);
    // The gun id is printed on failure because it differs in each row and so names the failing
    // one.
    EXPECT_EQ(panels->CombiPackage1GunImage->gameObject()->activeSelf(), c.shown) << c.gun;
    EXPECT_EQ(panels->CombiPackage1GunImage->sprite, c.sprite) << c.gun;
    EXPECT_EQ(panels->Combi1Text->text, "+7");
  }
  panels->DisplayCombiPackage(0, Type::GRENADE, 3, -1);
  EXPECT_EQ(panels->CombiPackage1Image->sprite, "Grenade");
}

// Runs all four offers in one session, each closed without payment, and compares the profile, the
// asset counts and the ledger with their starting values. The ledger is checked separately because
// a wrong grant could sit there unsaved and leave the profile untouched.
TEST_F(AdOffers, NotEarnedOnEveryOfferGrantsNothing) {
  const std::uint64_t cash = Profile().TotalCash, gold = Profile().TotalGold;
  const int kelvar = Live(11), scar = Live(2);
  const int ledgerCash = RemoteValueFetch::TotalCash, ledgerGold = RemoteValueFetch::TotalGold;
  ASSERT_TRUE(engine::UiDriver::Press("AdPackage0"));
  Deliver(false);
  ASSERT_TRUE(engine::UiDriver::Press("PasoButton"));
  // The watch button belongs to the panel that the previous press has just opened, so a frame runs
  // before it is pressed.
  RunFrames(1);
  ASSERT_TRUE(engine::UiDriver::Press("PasoWatchButton"));
  Deliver(false);
  ASSERT_TRUE(engine::UiDriver::Press("CashAdButton"));
  Deliver(false);
  ASSERT_TRUE(engine::UiDriver::Press("GoldAdButton"));
  Deliver(false);
  EXPECT_EQ(Profile().TotalCash, cash);
  EXPECT_EQ(Profile().TotalGold, gold);
  EXPECT_EQ(Live(11), kelvar);
  EXPECT_EQ(Live(2), scar);
  EXPECT_EQ(RemoteValueFetch::TotalCash, ledgerCash);
  EXPECT_EQ(RemoteValueFetch::TotalGold, ledgerGold);
  EXPECT_FALSE(panels->RewardEarnedPanel->activeSelf());
  EXPECT_FALSE(paso->RewardEarnedPanel->activeSelf());
}

// With no video available, a press must lead to a note and a failure event instead of a show
// request. The expected three events are one for each press: the package, the paso panel and the
// gold offer.
TEST_F(AdOffers, WithoutAVideoEachOfferShowsItsNoteAndSendsTheFailure) {
  network->available = false;
  ASSERT_TRUE(engine::UiDriver::Press("AdPackage0"));
  // activeInHierarchy also requires the parents to be active, so this fails if the note is
  // switched on inside a hidden panel.
  EXPECT_TRUE(panels->AdsNotAvailablePanel->activeInHierarchy());
  ASSERT_TRUE(engine::UiDriver::Press("PasoButton"));
  RunFrames(1);
  ASSERT_TRUE(engine::UiDriver::Press("PasoWatchButton"));
  EXPECT_TRUE(paso->AdNotAvailablePasoPanel->activeSelf());
  ASSERT_TRUE(engine::UiDriver::Press("GoldAdButton"));
  EXPECT_TRUE(starter->NoAdTextObject->activeSelf());
  EXPECT_EQ(analytics->CountEvents("rew_ad_failed"), 3);
  EXPECT_EQ(network->recorder.Count("ShowRewardedVideo"), 0);
  // All three notes are open together at this point. They are closed with the last opened first,
  // and each check looks at the note its own button belongs to.
  ASSERT_TRUE(engine::UiDriver::Press("NoAdOkayButton"));
  EXPECT_FALSE(starter->NoAdTextObject->activeSelf());
  ASSERT_TRUE(engine::UiDriver::Press("OkAdNotAvailablePasoPanelButton"));
  EXPECT_FALSE(paso->AdNotAvailablePasoPanel->activeSelf());
  // Confirming the paso note closes the main paso panel too, so the player returns to the menu in
  // one press.
  EXPECT_FALSE(paso->MainPasoPanel->activeSelf());
  ASSERT_TRUE(engine::UiDriver::Press("ButtonOkAdsNotAvailable"));
  EXPECT_FALSE(panels->AdsNotAvailablePanel->activeSelf());
}

// Uses the two rewards set in the fixture. As with the ordinary package, two network payments and
// a direct callback must add up to one grant: a gold balance of 100 becomes 125 and a count of 4
// becomes 6, both live and saved.
TEST_F(AdOffers, ThePasoPanelGrantsItsPackageOnce) {
  const std::uint64_t gold = Profile().TotalGold;
  const int kelvar = Live(11);
  ASSERT_TRUE(engine::UiDriver::Press("PasoButton"));
  EXPECT_TRUE(paso->MainPasoPanel->activeSelf());
  RunFrames(1);
  ASSERT_TRUE(engine::UiDriver::Press("PasoWatchButton"));
  Deliver(true, /*twice=*/true);
  // The request was used up by the first delivery, so this call has nothing left to pay for.
  paso->PasoRewardCallback(Zelkora::AdManager::RewardCallbackData::Earned);
  EXPECT_EQ(Profile().TotalGold, gold + 25);
  EXPECT_EQ(Live(11), kelvar + 2);
  EXPECT_EQ(SavedProfile().TotalGold, gold + 25);
  EXPECT_EQ(Count(SavedRecords(), 11), kelvar + 2);
  EXPECT_TRUE(paso->RewardEarnedPanel->activeSelf());
  EXPECT_EQ(paso->Combi1Text->text, "+25");
  EXPECT_EQ(paso->CombiPackage1Image->sprite, "Gold");
  EXPECT_EQ(paso->CombiPackage2Image->sprite, "Kelvar");
  RunFrames(1);
  ASSERT_TRUE(engine::UiDriver::Press("PasoOkRewardEarnedButton"));
  EXPECT_FALSE(paso->RewardEarnedPanel->activeSelf());
  EXPECT_FALSE(paso->MainPasoPanel->activeSelf());
}

// These offers are measured through the ledger, and the saved profile must follow it after each
// grant. The casts are there because the ledger holds int while the profile holds unsigned 64-bit
// totals.
TEST_F(AdOffers, PreMatchOffersAddExactlyTheirAmountSavedAndSaturate) {
  const int cash = RemoteValueFetch::TotalCash, gold = RemoteValueFetch::TotalGold;
  ASSERT_TRUE(engine::UiDriver::Press("CashAdButton"));
  Deliver(true, /*twice=*/true);
  starter->AdViewedForCash(Zelkora::AdManager::RewardCallbackData::Earned);  // no request: nothing
  EXPECT_EQ(RemoteValueFetch::TotalCash, cash + 550);
  EXPECT_EQ(SavedProfile().TotalCash, static_cast<std::uint64_t>(cash + 550));
  ASSERT_TRUE(engine::UiDriver::Press("GoldAdButton"));
  Deliver(true);
  EXPECT_EQ(RemoteValueFetch::TotalGold, gold + 30);
  EXPECT_EQ(SavedProfile().TotalGold, static_cast<std::uint64_t>(gold + 30));

  // Leaves room for 47 more before the int limit of 2,147,483,647. Adding 550 would give
  // 2,147,484,150, which is 503 too many, so the total has to stop at the limit instead of
  // wrapping to a negative number.
  RemoteValueFetch::TotalCash = 2'147'483'600;
  ASSERT_TRUE(engine::UiDriver::Press("CashAdButton"));
  Deliver(true);
  EXPECT_EQ(RemoteValueFetch::TotalCash, std::numeric_limits<int>::max());
  EXPECT_EQ(SavedProfile().TotalCash, static_cast<std::uint64_t>(std::numeric_limits<int>::max()));
}

// The saved profile could hold more than an int, but the ledger can't, so a package grant must
// stop at the int limit as well: 2,147,483,600 + 500 is 453 over it.
TEST_F(AdOffers, PackageGrantsSaturateAndALaterLedgerSaveKeepsThem) {
  // The balance as the game sets it with the ledger loaded: through the ledger.
  RemoteValueFetch::TotalCash = 2'147'483'600;
  // Writes the ledger to the profile, so the grant starts from the same cash in both places.
  RemoteValueFetch::UpdatePurchasedData();
  package->RewardsList = {{Type::CASH, 500, -1}, {Type::GOLD, 10, -1}};
  const std::uint64_t gold = Profile().TotalGold;
  ASSERT_TRUE(engine::UiDriver::Press("AdPackage0"));
  Deliver(true);
  EXPECT_EQ(SavedProfile().TotalCash, static_cast<std::uint64_t>(std::numeric_limits<int>::max()));
  EXPECT_EQ(SavedProfile().TotalGold, gold + 10);
  // A purchase through the ledger afterwards spends from the granted balance.
  RemoteValueFetch::TotalGold -= 5;
  // This save writes the ledger's totals over the profile. If the grant had reached only the
  // profile, the gold would end at the old value - 5. The expected result is the old value + 10 -
  // 5.
  RemoteValueFetch::UpdatePurchasedData();
  EXPECT_EQ(SavedProfile().TotalGold, gold + 5);
  EXPECT_EQ(SavedProfile().TotalCash, static_cast<std::uint64_t>(std::numeric_limits<int>::max()));
}

// Covers a grant that arrives while the ledger holds a change the file does not have yet. With 100
// gold, spending 5 and earning 10 must give 105. Reloading the ledger from the file during the
// grant would bring the spent gold back and give 110.
TEST_F(AdOffers, APackageGrantKeepsTheLedgersChangeNotYetSaved) {
  package->RewardsList = {{Type::GOLD, 10, -1}, {Type::KELVAR, 1, -1}};
  const int gold = RemoteValueFetch::TotalGold;
  // JackerNumber is the ledger's count for the KELVAR reward, so it must rise by the one unit
  // granted.
  const int armour = RemoteValueFetch::JackerNumber;
  RemoteValueFetch::TotalGold -= 5;  // spent, its save still to come
  ASSERT_TRUE(engine::UiDriver::Press("AdPackage0"));
  Deliver(true);
  EXPECT_EQ(RemoteValueFetch::TotalGold, gold - 5 + 10);
  EXPECT_EQ(RemoteValueFetch::JackerNumber, armour + 1);
  EXPECT_EQ(SavedProfile().TotalGold, static_cast<std::uint64_t>(gold - 5 + 10));
}

// The package object is destroyed between the press and the payment, and the network still reports
// to it. The callback must notice that its owner is gone, and neither grant nor open a panel.
TEST_F(AdOffers, ACallbackAfterTheOfferIsGoneDoesNothing) {
  const std::uint64_t cash = Profile().TotalCash;
  ASSERT_TRUE(engine::UiDriver::Press("AdPackage0"));
  engine::Destroy(package->gameObject());
  // Lets the destruction take effect before the network pays.
  RunFrames(1);
  Deliver(true);
  EXPECT_EQ(Profile().TotalCash, cash);
  EXPECT_FALSE(panels->RewardEarnedPanel->activeSelf());
}

}  // namespace
