/*
 * Drives the arsenal panels for guns and items through cash, gold and rewarded video, with fake ad
 * and analytics services in place of real ones. The fixture opens the menu and adds the ad
 * handler; each test then instantiates the arsenal prefab, moves the carousel to a panel, presses
 * a button and checks the outcome. Gun stats and skins are read from Prefs, balances and counts
 * from RemoteValueFetch, and saved state from the profile and purchase files. Expected amounts
 * rest on the starting stats and prices of the game data, so a change there has to be carried over
 * here.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/AudioClipsDND.h"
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
#include "frontend/MainMenuArsenalPanelManagerTorvik.h"
#include "platform/Services.h"
#include "platform/testing/FakeAdNetwork.h"
#include "platform/testing/FakeAnalytics.h"
#include "scenes/ArsenalPanelPrefab.h"
#include "services/AdRequestHandler.h"
#include "support/MenuScene.h"

namespace {

using engine::GameObject;
using engine::Prefs;
using engine::Ref;
using C = PlayerConstantDataMainMenu;
using R = RemoteValueFetch;

// data/player.json: the Scar starts at 12 hundredths with steps of 2, impact 30 (+5), magazine
// 20 (+5).
constexpr int kD = 12, kI = 2;

class Arsenal : public testing_support::MenuScene {
 protected:
  // The fakes are registered before OpenMenu() and before the ad handler is created, so a service
  // looked up during either start-up is already the fake.
  void SetUp() override {
    MenuScene::SetUp();
    network = std::make_shared<platform::fakes::FakeAdNetwork>();
    analytics = std::make_shared<platform::fakes::FakeAnalytics>();
    platform::Services::Set<platform::IAdNetwork>(network);
    platform::Services::Set<platform::IAnalytics>(analytics);
    OpenMenu();
    GameObject::Create("Ads")->AddComponent<Zelkora::AdManager::AdRequestHandler>();
    RunSeconds(2.6f);
  }
  // Opens the arsenal and runs until the carousel shows its first panel.
  void Open() {
    root = engine::Instantiate(scenes::ArsenalPanelPrefab());
    RunFrames(3);
  }
  // The extra frame lets the removal finish before another Open(). Panels are looked up by name,
  // so a leftover one could be found in place of the new one.
  void Close() {
    engine::Destroy(root.get());
    RunFrames(1);
  }
  // The result of Find() is dereferenced unchecked, and a panel the carousel is not showing is not
  // found. Tests therefore move the carousel and run frames before asking for another panel.
  MainMenuArsenalGunSettings& Panel(const std::string& name) {
    return *GameObject::Find(name + "Panel")->GetComponent<MainMenuArsenalGunSettings>();
  }
  PersonalInfoMainMenu& Profile() {
    return *FetchingAndUpdatingPlayerManagerMainMenu::GetInstance()->PlayerSavedInfo;
  }
  PersonalInfoMainMenu SavedProfile() {
    PersonalInfoMainMenu p;
    float v = 0.f;
    FileManagerMainMenu::GetInstance().DeserializeAndGetData(p, v,
                                                             std::string(C::PERSONALINFOPATH));
    return p;
  }
  std::vector<PurchaseRecord> SavedRecords() {
    std::vector<PurchaseRecord> r;
    float v = 0.f;
    FileManagerMainMenu::GetInstance().DeserializeAndGetData(r, v,
                                                             std::string(C::ASSETPURCHASEINFOPATH));
    return r;
  }
  static int Count(const std::vector<PurchaseRecord>& records, int id) {
    auto it = std::find_if(records.begin(), records.end(),
                           [id](const PurchaseRecord& r) { return r.AssetId == id; });
    return it == records.end() ? -1 : it->PurchaseCount;
  }
  // An unset reference and an inactive object both count as not shown.
  static bool ButtonShown(const engine::Ref<engine::Button>& b) {
    return b && b->gameObject()->activeSelf();
  }

  std::shared_ptr<platform::fakes::FakeAdNetwork> network;
  std::shared_ptr<platform::fakes::FakeAnalytics> analytics;
  Ref<GameObject> root;
};

TEST_F(Arsenal, EachStepShowsItsSlidersFillsLabelAndPrices) {
  // A negative slider or fill and a null label mean "do not check", for values the case makes no
  // claim about.
  struct Case {
    int fireRate;
    float slider, fill;
    const char* label;
    int cash, gold;
    bool buttons;
    int step;
  };
  // The fire rate alone decides the step: 12, 10, 8 and 6 are steps 0 to 3, each one kI lower. 11
  // falls between two steps, which gives step 100, no prices and no buttons. At 6 the gun is fully
  // upgraded, and the prices are 0 as well.
  const Case cases[] = {
      {kD, 0.1f, 0.33f, "5%", 3100, 150, true, 0},
      {kD - kI, 0.33f, 0.66f, "33%", 5500, 550, true, 1},
      {kD - 2 * kI, 0.66f, 1.f, "66%", 6000, 550, true, 2},
      {kD - 3 * kI, 1.f, -1.f, "100%", 0, 0, false, 3},
      {kD - 1, -1.f, -1.f, nullptr, 0, 0, false, 100},  // on no step
  };
  for (const Case& c : cases) {
    // Written before Open(), since the panel takes its step from the pref while it is being built.
    Prefs::SetInt("scarfirerate", c.fireRate);
    Open();
    MainMenuArsenalGunSettings& scar = Panel("Scar");
    SCOPED_TRACE(c.fireRate);
    EXPECT_EQ(scar._updatedStepValue, c.step);
    if (c.slider >= 0.f) {
      EXPECT_FLOAT_EQ(scar.ImpactSlider->value(), c.slider);
      EXPECT_FLOAT_EQ(scar.FireRateSlider->value(), c.slider);
      EXPECT_FLOAT_EQ(scar.MagazineCapacitySlider->value(), c.slider);
    }
    if (c.fill >= 0.f) {
      EXPECT_FLOAT_EQ(scar.FireRateUpdateFillImage->fillAmount(), c.fill);
    }
    if (c.label) {
      EXPECT_EQ(scar.FireRateText->text, c.label);
    }
    EXPECT_EQ(scar._currentUpgradeCashValue, c.cash);
    EXPECT_EQ(scar._currentUpgradeGoldValue, c.gold);
    EXPECT_EQ(ButtonShown(scar.UpdateWithCashButton), c.buttons);
    EXPECT_EQ(ButtonShown(scar.UpdateWithGoldButton), c.buttons);
    EXPECT_EQ(scar.UpdateWithVideoButton->activeSelf(), c.buttons);
    // Off the steps and at the last, nothing is bought, whatever is pressed.
    if (!c.buttons) {
      // Far more than the dearest step costs, so a refusal can only come from the step and not
      // from the balance. UpgradeTheGun() is also called directly, past the payment, and has to
      // refuse by itself.
      R::TotalCash = 100000;
      scar.UpdateWithCashPressed();
      scar.UpgradeTheGun();
      EXPECT_EQ(Prefs::GetInt("scarfirerate"), c.fireRate);
      EXPECT_EQ(R::TotalCash, 100000);
    }
    Close();
  }
}

TEST_F(Arsenal, ACashUpgradeIsPaidOnceSavedAtOnceAndRunsTheSliders) {
  // Set on the profile before the panel opens, while the checks below read RemoteValueFetch: 5000
  // - 3100 = 1900 shows that the amount was carried across.
  Profile().TotalCash = 5000;
  Open();
  MainMenuArsenalGunSettings& scar = Panel("Scar");
  ASSERT_TRUE(engine::UiDriver::Press("ScarUpgradeCashButton"));
  // The stats and the balance are on disk in the frame of the press.
  EXPECT_EQ(R::TotalCash, 1900);
  EXPECT_EQ(SavedProfile().TotalCash, 1900u);
  // One step moves all three stats together: fire rate 12 - 2 = 10, impact 30 + 5 = 35, magazine
  // 20 + 5 = 25.
  EXPECT_EQ(Prefs::GetInt("scarfirerate"), kD - kI);
  EXPECT_EQ(Prefs::GetInt("scarimpact"), 35);
  EXPECT_EQ(Prefs::GetInt("scarmagacapa"), 25);
  EXPECT_EQ(R::DefaultGunIndex, 12);
  auto* manager = MainMenuArsenalPanelManagerTorvik::GetInstance();
  // The pref holds whole hundredths and the gun settings hold the fraction, so 10 becomes 0.1.
  EXPECT_FLOAT_EQ(manager->ScarSettings->fireRate, (kD - kI) / 100.f);
  // A second press, however quick, pays nothing.
  scar.UpdateWithCashPressed();
  scar.UpdateWithGoldPressed();
  EXPECT_EQ(R::TotalCash, 1900);
  EXPECT_FALSE(ButtonShown(scar.UpdateWithCashButton));

  // The display catches up in two stages, long after the save. By 1.2 seconds the sliders and
  // labels show step 1 while the fill still stands at step 0's 0.33; half a second later the fill
  // is at 0.66 and the step value has moved to 1.
  RunSeconds(1.2f);
  EXPECT_FLOAT_EQ(scar.ImpactSlider->value(), 0.33f);
  EXPECT_FLOAT_EQ(scar.MagazineCapacitySlider->value(), 0.33f);
  EXPECT_EQ(scar.ImpactText->text, "33%");
  EXPECT_EQ(scar.FireRateText->text, "33%");
  EXPECT_FLOAT_EQ(scar.FireRateUpdateFillImage->fillAmount(), 0.33f);
  RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(scar.FireRateUpdateFillImage->fillAmount(), 0.66f);
  EXPECT_EQ(scar._updatedStepValue, 1);

  SimulateRestart();
  EXPECT_EQ(Prefs::GetInt("scarfirerate"), kD - kI);
  EXPECT_EQ(SavedProfile().TotalCash, 1900u);
}

TEST_F(Arsenal, ABalanceShortAtThePressIsRefused) {
  Profile().TotalCash = 5000;
  Open();
  MainMenuArsenalGunSettings& scar = Panel("Scar");
  ASSERT_TRUE(scar.UpdateWithCashButton->interactable);
  // The button was enabled for 5000, but the price is 3100, so the press has to compare with the
  // balance of that moment. The refusal greys the button out and leaves it visible.
  R::TotalCash = 3000;  // spent elsewhere since the panel was built
  scar.UpdateWithCashPressed();
  EXPECT_EQ(R::TotalCash, 3000);
  // Falls back to kD because the key may never have been written; either way the stat is
  // unchanged.
  EXPECT_EQ(Prefs::GetInt("scarfirerate", kD), kD);
  EXPECT_FALSE(scar.UpdateWithCashButton->interactable);
  EXPECT_TRUE(ButtonShown(scar.UpdateWithCashButton));
}

TEST_F(Arsenal, TheVideoUpgradeAndSkinPayOnceAndMakeTheGunTheOneInUse) {
  Open();
  auto* carousel = root->GetComponent<ArsenalPanelShowNextGun>();
  carousel->ShowNextGun(2);
  RunFrames(2);
  MainMenuArsenalGunSettings& sniper = Panel("Sniper");
  network->available = true;
  ASSERT_TRUE(engine::UiDriver::Press("SniperUpgradeVideoButton"));
  // The reward is raised before the close, and one frame is run so that the result can reach the
  // panel.
  network->RaiseRewarded();
  network->RaiseClosed();
  RunFrames(1);
  // A reward delivered twice must count once: one step takes 150 to 130, and a second would give
  // 110.
  sniper.AdViewedForUpdateFeatures(Zelkora::AdManager::RewardCallbackData::Earned);  // repeat
  EXPECT_EQ(Prefs::GetInt("sniperfirerate"), 150 - 20);
  EXPECT_EQ(R::DefaultGunIndex, 14);

  ASSERT_TRUE(engine::UiDriver::Press("SniperSkin2Button"));
  network->RaiseRewarded();
  network->RaiseClosed();
  RunFrames(1);
  EXPECT_EQ(Prefs::GetInt("sniperskin2unlocked"), 1);
  EXPECT_EQ(Prefs::GetInt("currentsniperskin"), 2);
  // The image names run one ahead of the skin numbers here: skin 2 in use lights UsingSkin3Image,
  // while its lock is Skin2LockImage.
  EXPECT_TRUE(sniper.UsingSkin3Image->activeSelf());
  EXPECT_FALSE(sniper.Skin2LockImage->activeSelf());
  EXPECT_TRUE(sniper.GlowAnimation->activeSelf());
  RunSeconds(1.2f);
  EXPECT_FALSE(sniper.GlowAnimation->activeSelf());
  // The gun in use is on disk: no later ledger load puts the old one back.
  EXPECT_EQ(FetchingAndUpdatingGamestoreMainMenu::GetInstance()->CurrentDefaultGunId, 14);
  SimulateRestart();
  OpenMenu();
  // Reloads the counters from the stored ledger, which would bring back the former gun if the
  // choice of 14 had only been kept in memory.
  R::FetchDataFromRemote();
  EXPECT_EQ(R::DefaultGunIndex, 14);
}

// With no video to show, the press itself must open the notice, report the failure and leave the
// skin locked. The notice closes on its own within 2.1 seconds.
TEST_F(Arsenal, NoVideoForASkinShowsTheNoticeAndSendsTheFailure) {
  Open();
  MainMenuArsenalGunSettings& scar = Panel("Scar");
  network->available = false;
  ASSERT_TRUE(engine::UiDriver::Press("ScarSkin1Button"));
  EXPECT_TRUE(scar.NoInternetConnectionPanel->activeSelf());
  EXPECT_EQ(analytics->CountEvents("rew_ad_failed"), 1);
  EXPECT_EQ(Prefs::GetInt("scarskin1unlocked"), 0);
  RunSeconds(2.1f);
  EXPECT_FALSE(scar.NoInternetConnectionPanel->activeSelf());
}

TEST_F(Arsenal, ItemsSellForTheirCurrencyOrAVideo) {
  Open();
  auto* carousel = root->GetComponent<ArsenalPanelShowNextGun>();
  carousel->ShowNextGun(3);  // body armour, 40 gold
  RunFrames(2);
  const int armour = R::JackerNumber;
  // Covers the price of 40 once, leaving 5. The first press is therefore paid in gold, and the
  // next one has to turn to a video.
  R::TotalGold = 45;
  ASSERT_TRUE(engine::UiDriver::Press("KelvarBuyButton"));
  EXPECT_EQ(R::JackerNumber, armour + 1);
  EXPECT_EQ(R::TotalGold, 5);
  EXPECT_EQ(SavedProfile().TotalGold, 5u);
  EXPECT_EQ(Count(SavedRecords(), 11), armour + 1);
  // The count label is read after a frame, whereas the sale and both files are checked straight
  // after the press.
  RunFrames(1);
  EXPECT_EQ(GameObject::Find("KelvarCount")->GetComponent<engine::Text>()->text,
            std::to_string(armour + 1));
  EXPECT_TRUE(GameObject::Find("KelvarAdMark"));  // 5 gold no longer covers it

  // Short, without a video: the notice and the failure event, nothing sold.
  network->available = false;
  ASSERT_TRUE(engine::UiDriver::Press("KelvarBuyButton"));
  EXPECT_EQ(R::JackerNumber, armour + 1);
  EXPECT_EQ(R::TotalGold, 5);
  EXPECT_TRUE(Panel("Kelvar").NoInternetConnectionPanel->activeSelf());
  EXPECT_EQ(analytics->CountEvents("rew_ad_failed"), 1);

  // The grenade is sold for cash; an earned video gives one helmet.
  carousel->ShowNextGun(2);
  RunFrames(2);
  const int grenades = R::GrenadesNumber;
  R::TotalCash = 200;
  ASSERT_TRUE(engine::UiDriver::Press("GrenadeBuyButton"));
  EXPECT_EQ(R::GrenadesNumber, grenades + 1);
  EXPECT_EQ(R::TotalCash, 0);
  carousel->ShowNextGun(-1);
  RunFrames(2);
  const int helmets = R::HelmetNumber;
  // No gold, so the helmet press goes to the video. The repeated callback below must not add a
  // second helmet.
  R::TotalGold = 0;
  network->available = true;
  ASSERT_TRUE(engine::UiDriver::Press("HelmetBuyButton"));
  network->RaiseRewarded();
  network->RaiseClosed();
  RunFrames(1);
  Panel("Helmet").BuyHelmetWithAd(Zelkora::AdManager::RewardCallbackData::Earned);  // a repeat
  EXPECT_EQ(R::HelmetNumber, helmets + 1);
  EXPECT_EQ(Count(SavedRecords(), 10), helmets + 1);
  EXPECT_EQ(R::TotalGold, 0);
}

TEST_F(Arsenal, TheCarouselOpensOnTheGunInUseAndWraps) {
  // Has to be set before Open(), because the carousel picks its first panel from it: gun 13 is
  // panel 1. Two steps back go 1, 0, 5, and one step forward returns to 0.
  FetchingAndUpdatingGamestoreMainMenu::GetInstance()->CurrentDefaultGunId = 13;
  Open();
  auto* carousel = root->GetComponent<ArsenalPanelShowNextGun>();
  EXPECT_EQ(carousel->_currentPanel, 1);
  EXPECT_TRUE(GameObject::Find("AR15Panel"));
  EXPECT_FALSE(GameObject::Find("ScarPanel"));
  EXPECT_FLOAT_EQ(carousel->ThisPanelsDirectionalLight->intensity, 0.3f);
  carousel->ShowNextGun(-1);
  carousel->ShowNextGun(-1);
  EXPECT_EQ(carousel->_currentPanel, 5);
  carousel->ShowNextGun(1);
  EXPECT_EQ(carousel->_currentPanel, 0);
  // A tab outside the three sets only the light.
  auto* manager = MainMenuArsenalPanelManagerTorvik::GetInstance();
  manager->ShowGunPanel(7);
  EXPECT_FLOAT_EQ(manager->DirectionalLight->intensity, 0.75f);
  // A valid tab, unlike the 7 above, also changes the gun in use, here to 14, besides setting the
  // light.
  ASSERT_TRUE(engine::UiDriver::Press("SniperTab"));
  EXPECT_EQ(R::DefaultGunIndex, 14);
  EXPECT_FLOAT_EQ(manager->DirectionalLight->intensity, 1.f);
  EXPECT_EQ(manager->GunSelectionButtonsImage[2]->sprite, "");
  EXPECT_FLOAT_EQ(manager->GunSelectionButtonsImage[0]->pixelsPerUnitMultiplier, 25.f);
}

}  // namespace
