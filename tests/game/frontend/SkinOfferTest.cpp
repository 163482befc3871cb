/*
 * Drives the offer shown after a match, in which a video earns either a gun skin or a gun upgrade,
 * and follows it until the next scene opens. The fixture puts a fake ad network and fake analytics
 * behind the service interfaces and boots the ad handler. Each test then sets the Prefs keys,
 * opens the scene with a gun in use, presses a button and delivers the end of the video by hand.
 * Results are read from Prefs, the panel texts, the event counts and the active scene's name.
 */
#include <memory>
#include <string>

#include "core/RemoteValueFetch.h"
#include "engine/Engine.h"
#include "engine/presentation/MeshRenderer.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/UiDriver.h"
#include "frontend/FourVsFourUnlockedPanel.h"
#include "frontend/GunUpgraderAfterGameFinished.h"
#include "frontend/GunsSkinUnlockPanelManager.h"
#include "frontend/UnlockPanelGun.h"
#include "platform/Services.h"
#include "platform/testing/FakeAdNetwork.h"
#include "platform/testing/FakeAnalytics.h"
#include "scenes/SkinUnlockScene.h"
#include "services/AdRequestHandler.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Prefs;
using R = RemoteValueFetch;

class SkinOffer : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    network = std::make_shared<platform::fakes::FakeAdNetwork>();
    analytics = std::make_shared<platform::fakes::FakeAnalytics>();
    // Both fakes are registered before the boot scene creates the ad handler, so it finds them
    // from its start.
    platform::Services::Set<platform::IAdNetwork>(network);
    platform::Services::Set<platform::IAnalytics>(analytics);
    // The two scenes an offer can lead on to are empty, since only the name of the active scene is
    // checked.
    for (const char* scene : {"Main_MainMenu_Plix", "GameStarter"})
      engine::SceneManager::RegisterScene(scene, [](engine::Scene&) {});
    LoadScene("Boot", [](engine::Scene&) {
      GameObject::Create("Ads")->AddComponent<Zelkora::AdManager::AdRequestHandler>();
    });
    RunSeconds(2.6f);
    network->available = true;
  }
  // Opens the offer with `gun` in use; runs until the offer (or the way on) is chosen.
  void Open(int gun) {
    // The gun must be set before the scene is built, because the choice of the offer starts from
    // it.
    R::DefaultGunIndex = gun;
    LoadScene("SkinUnlock", scenes::SkinUnlockScene::Build);
    RunFrames(2);
  }
  std::string Scene() { return engine::SceneManager::GetActiveScene()->name(); }
  GunsSkinUnlockPanelManager& Offer() { return *GunsSkinUnlockPanelManager::GetInstance(); }
  // The reward is raised before the close, so a close with no reward ahead of it counts as a video
  // not earned. The extra frame lets the result reach the panel.
  void Deliver(bool earned) {
    if (earned) network->RaiseRewarded();
    network->RaiseClosed();
    RunFrames(1);
  }

  std::shared_ptr<platform::fakes::FakeAdNetwork> network;
  std::shared_ptr<platform::fakes::FakeAnalytics> analytics;
};

TEST_F(SkinOffer, AFullySkinnedGunInUsePassesToTheOneLeftWhateverTheDraw) {
  for (const char* key :
       {"scarskin1unlocked", "scarskin2unlocked", "ar15skin1unlocked", "ar15skin2unlocked"})
    Prefs::SetInt(key, 1);
  // The lowest and highest draw stand for the whole range. Gun 12 has both skins and so has the
  // AR15, which leaves the sniper whatever number comes up.
  for (double draw : {0.0, 1.0}) {
    engine::Random::Queue({draw});
    Open(12);
    ASSERT_TRUE(Offer()._currentSkinPanel) << draw;
    EXPECT_EQ(Offer()._currentSkinPanel->ThisGunType, UnlockPanelGun::GunType::Sniper);
    EXPECT_EQ(Scene(), "SkinUnlock");
  }
}

TEST_F(SkinOffer, NothingToOfferGoesStraightOn) {
  for (const char* key : {"scarskin1unlocked", "scarskin2unlocked", "ar15skin1unlocked",
                          "ar15skin2unlocked", "sniperskin1unlocked", "sniperskin2unlocked"})
    Prefs::SetInt(key, 1);
  Open(13);
  RunFrames(1);
  EXPECT_EQ(Scene(), "GameStarter");
  // A gun in use outside the three offers nothing either.
  Prefs::DeleteAll();
  // The keys were just cleared, so all six skins are open again and only the gun number can be the
  // reason that nothing is offered.
  Open(7);
  RunFrames(1);
  EXPECT_EQ(Scene(), "GameStarter");
}

TEST_F(SkinOffer, AnEarnedVideoUnlocksTheNextSkinAndLeavesThreeSecondsLater) {
  // Skin 1 is owned and worn, so the next one is skin 2: its material is previewed, and both its
  // unlock key and the worn number 2 are stored.
  Prefs::SetInt("sniperskin1unlocked", 1);
  Prefs::SetInt("currentsniperskin", 1);
  Open(14);
  UnlockPanelGun& sniper = *Offer()._currentSkinPanel;
  ASSERT_EQ(sniper.ThisGunType, UnlockPanelGun::GunType::Sniper);
  EXPECT_EQ(sniper.ThisGunsMeshRenderer->sharedMaterial(), sniper.Material2);  // previewed
  ASSERT_TRUE(engine::UiDriver::Press("SkinUnlockButton"));
  EXPECT_FALSE(engine::UiDriver::Press("SkinNotNowButton"));  // one way out only
  Deliver(true);
  // The panel has already taken its result, so this call must not add a second event to the count
  // of 1.
  Offer().SkinUnlockPressed(Zelkora::AdManager::RewardCallbackData::Earned);  // a repeat
  EXPECT_EQ(Prefs::GetInt("sniperskin2unlocked"), 1);
  EXPECT_EQ(Prefs::GetInt("currentsniperskin"), 2);
  EXPECT_EQ(analytics->CountEvents("skin_unlocked"), 1);
  EXPECT_EQ(Offer().SkinHeaderText->text, "C O N G R A T U L A T I O N S !");
  EXPECT_EQ(Offer().SuccessfulText->text, "S K I N   U N L O C K E D   S U C C E S S F U L L Y !");
  // 2.9 seconds is still too early and 3.1 is late enough, which pins the wait to about three
  // seconds without depending on an exact frame.
  RunSeconds(2.9f);
  EXPECT_EQ(Scene(), "SkinUnlock");
  RunSeconds(0.2f);
  EXPECT_EQ(Scene(), "GameStarter");
}

// A failed video leaves by the same timed way as an earned one, but with no key written and no
// unlock event sent.
TEST_F(SkinOffer, AVideoNotEarnedStoresNothing) {
  Open(12);
  ASSERT_TRUE(engine::UiDriver::Press("SkinUnlockButton"));
  Deliver(false);
  EXPECT_EQ(Offer().SkinHeaderText->text, "F A I L E D !");
  EXPECT_EQ(Offer().SuccessfulText->text, "S K I N   U N L O C K E D   F A I L E D !");
  EXPECT_EQ(Prefs::GetInt("scarskin1unlocked"), 0);
  EXPECT_EQ(Prefs::GetInt("scarskin", 0), 0);
  EXPECT_EQ(analytics->CountEvents("skin_unlocked"), 0);
  RunSeconds(3.1f);
  EXPECT_EQ(Scene(), "GameStarter");
}

TEST_F(SkinOffer, WithoutAVideoTheRateUsCheckLeavesTwoSecondsLater) {
  network->available = false;
  // This flag picks the main menu over the pre-match scene as the way on, and it is used up by the
  // leaving.
  FourVsFourUnlockedPanel::FourVs4JustUnlocked = true;
  Open(13);
  ASSERT_TRUE(engine::UiDriver::Press("SkinUnlockButton"));
  EXPECT_TRUE(Offer().NoInternetPanel->activeSelf());
  EXPECT_EQ(analytics->CountEvents("rew_ad_failed"), 1);
  RunSeconds(1.9f);
  EXPECT_EQ(Scene(), "SkinUnlock");
  RunSeconds(0.2f);
  RunFrames(1);
  // Right after team matches were unlocked the way on is the main menu.
  EXPECT_EQ(Scene(), "Main_MainMenu_Plix");
  EXPECT_FALSE(FourVsFourUnlockedPanel::FourVs4JustUnlocked);
}

TEST_F(SkinOffer, TheUpgradeOfferTakesTheVideoPathAndStopsAtOneStep) {
  Open(12);
  ASSERT_TRUE(Offer().ShowGunUpgradePanel(12));
  GunUpgraderAfterGameFinished& scar = *Offer()._currentGunUpgradePanel;
  ASSERT_EQ(scar.ThisGunType, GunUpgraderAfterGameFinished::GunType::Scar);
  EXPECT_EQ(scar.ImpactText->text, "5%");
  ASSERT_TRUE(engine::UiDriver::Press("ScarOfferUpgradeButton"));
  // Nothing is stored yet, so the 12 that comes back is the default passed in the call. After the
  // video the key holds 10.
  EXPECT_EQ(Prefs::GetInt("scarfirerate", 12), 12);  // nothing before the video
  Deliver(true);
  // A second step would move the fire rate on from 10, so the unchanged value and a step of 1 show
  // that the repeat was ignored.
  scar.AdViewedForUpdateFeatures();  // a repeat
  EXPECT_EQ(Prefs::GetInt("scarfirerate"), 10);
  EXPECT_EQ(Prefs::GetInt("scarimpact"), 35);
  EXPECT_EQ(R::DefaultGunIndex, 12);
  EXPECT_EQ(Offer().SuccessfulText->text, "G U N   U P G R A D E D   S U C C E S S F U L L Y !");
  // 2.15 seconds in all, enough for the slider and the texts to reach their final values.
  RunSeconds(0.1f + 1.f + 1.05f);
  EXPECT_FLOAT_EQ(scar.ImpactSlider->value(), 0.33f);
  EXPECT_EQ(scar.IncreasedImpactText->text, "+23%");
  EXPECT_EQ(scar.ImpactText->text, "33%");
  EXPECT_EQ(scar.UpdatedStepValue, 1);
}

TEST_F(SkinOffer, AnOffStepGunIsNeverUpgraded) {
  // 149 belongs to no upgrade step, so the step is reported as 0 and the stored number stays as it
  // is even when the reward arrives.
  Prefs::SetInt("sniperfirerate", 149);
  Open(14);
  ASSERT_TRUE(Offer().ShowGunUpgradePanel(14));
  GunUpgraderAfterGameFinished& sniper = *Offer()._currentGunUpgradePanel;
  EXPECT_EQ(sniper.UpdatedStepValue, 0);
  sniper.AdViewedForUpdateFeatures();
  EXPECT_EQ(Prefs::GetInt("sniperfirerate"), 149);
}

}  // namespace
