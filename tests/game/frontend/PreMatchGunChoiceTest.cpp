#include <string>

#include "core/Constants.h"
#include "core/NewGunsUnlockDetails.h"
#include "core/RemoteValueFetch.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/GunSelectBeforeGameplay.h"
#include "frontend/GunUpgradeWarningDisplay.h"
#include "frontend/LoadingGameManager.h"
#include "frontend/NewGunsArsenalPanelManager.h"
#include "frontend/TermsAndConditonManager.h"
#include "match/GameModeManager.h"
#include "match/LevelDesigner.h"
#include "match/LevelDetailsForCampaign.h"
#include "match/MapPartsManager.h"
#include "support/FrontEndScenes.h"

namespace {

using engine::GameObject;
using R = RemoteValueFetch;

// The "GameStarter" scene's gun choice, as the real scene builds it. data/guns.json orders the
// catalogue Pistol 0, Scar 1, AR15 2, Sniper 3, Revolver 4, AK47 5, M4 6, Barrett 7.
class PreMatchGunChoice : public testing_support::FrontEndScenes {
 protected:
  void Open(std::string_view mode) {
    engine::Prefs::SetInt(TermsAndConditonManager::PrivacyAcceptedPrefs, 1);
    OpenMainMenu();
    OpenGameStarter();
    RunSeconds(0.4f);
    GameModeManager::GameMode = std::string(mode);
    MapPartsManager::_mapPart = 1;
    // Ammunition enough for the start press to go through.
    R::DefaultGunIndex = Constants::AR15GunIndex;
    R::AR15Magazines = 5;
  }
  // A rifle level whose recommended gun is the AK47.
  void RifleLevel() {
    auto* level = GameObject::Create("Level")->AddComponent<LevelDetailsForCampaign>();
    level->GunForThisLevel = LevelDetailsForCampaign::Gun::Rifle;
    level->RecommendedGunIndex = 5;
    LevelDesigner::CurrentLevelDetails = level;
  }
  static GunSelectBeforeGameplay& Choice() { return *GunSelectBeforeGameplay::GetInstance(); }
  static std::string Sprite(const std::string& name, const std::string& under) {
    for (engine::Image* image : Find(under)->GetComponentsInChildren<engine::Image>(true))
      if (image->gameObject()->name() == name) return image->sprite;
    return "<none>";
  }
  static std::string Status(int button) {
    GameObject* b = Find("ShowGunByIndex" + std::to_string(button));
    GameObject* status = b->transform()->GetChild(2)->gameObject();
    return status->activeSelf() ? status->GetComponent<engine::Text>()->text : "<hidden>";
  }
  bool Loading() { return LoadingGameManager::GetInstance()->isLoading(); }
};

TEST_F(PreMatchGunChoice, TheWarningPicturesTheGunInUseAndTheRecommendedOne) {
  // Current position -> warning shown, its two pictures.
  struct Case {
    int current;
    bool warns;
    const char* currentIcon;
  };
  for (const Case& c : {Case{3, true, "gun_sniper"}, Case{2, true, "gun_ar15"},
                        Case{0, true, "gun_pistol"}, Case{5, false, ""}, Case{6, false, ""}}) {
    Open(Constants::GameModeCampaign);
    RifleLevel();
    GunSelectBeforeGameplay& choice = Choice();
    auto* arsenal = choice.GetComponent<NewGunsArsenalPanelManager>();
    ASSERT_NE(arsenal, nullptr);
    ASSERT_EQ(arsenal->AllGuns.size(), 8u);
    choice.CheckAndShowWarningPanel(c.current, arsenal->AllGuns,
                                    choice.WarningInGunDetailsPanel.get());
    EXPECT_EQ(choice.GunUpgradeWarningText->activeSelf(), c.warns) << c.current;
    if (c.warns) {
      EXPECT_EQ(choice.WarningInGunDetailsPanel->CurrentGunImage->sprite, c.currentIcon);
      EXPECT_EQ(choice.WarningInGunDetailsPanel->RecommendedGunImage->sprite, "gun_ak47");
    }
    SimulateRestart();
    RegisterScenes();
  }
}

TEST_F(PreMatchGunChoice, ARifleBelowTheRecommendedOneWarnsOnceAndTakingTheRecommendedOneClearsIt) {
  Open(Constants::GameModeCampaign);
  RifleLevel();
  NewGunsUnlockDetails::CurrentUsingRifleIndex = 2;
  Choice().ShowGunSelectionPanel();
  RunFrames(1);

  // The rifles only, the AR15 on display and in use, the AK47 recommended.
  EXPECT_FALSE(Shown("YouCanCarryText"));
  EXPECT_FALSE(Shown("CategorieSelectionRifle"));
  EXPECT_TRUE(Shown("Gun_AR15"));
  EXPECT_EQ(Status(2), "using");
  EXPECT_EQ(Status(5), "RECOMMENDED");
  EXPECT_TRUE(Shown("GunUpgradeWarningText"));
  EXPECT_EQ(Sprite("CurrentGunImage", "GunUpgradeWarningText"), "gun_ar15");
  EXPECT_EQ(Sprite("RecommendedGunImage", "GunUpgradeWarningText"), "gun_ak47");
  EXPECT_TRUE(Shown("ShowRecommendedGun"));

  // The first start press opens the big warning with the same two guns.
  ASSERT_TRUE(Press("StartGameButton"));
  EXPECT_TRUE(Shown("WrongGunWarningPanel"));
  EXPECT_EQ(Sprite("CurrentGunImage", "WrongGunWarningPanel"), "gun_ar15");
  EXPECT_EQ(Sprite("RecommendedGunImage", "WrongGunWarningPanel"), "gun_ak47");
  EXPECT_FALSE(Loading());

  // The big warning's way to the recommended gun: it goes on display, not yet in use.
  ASSERT_TRUE(Press("TakeRecommendedGun"));
  EXPECT_FALSE(Shown("WrongGunWarningPanel"));
  EXPECT_FALSE(Shown("ShowRecommendedGun"));
  EXPECT_TRUE(Shown("Gun_AK47"));
  EXPECT_FALSE(Shown("Gun_AR15"));
  EXPECT_EQ(NewGunsUnlockDetails::CurrentUsingRifleIndex, 2);

  // Using it clears the warning, and the match starts at the next press.
  ASSERT_TRUE(Press("UseButton"));
  EXPECT_EQ(NewGunsUnlockDetails::CurrentUsingRifleIndex, 5);
  EXPECT_EQ(NewGunsUnlockDetails::CampaignModeCurrentUsingWeaponIndex, 5);
  EXPECT_EQ(engine::Prefs::GetInt(NewGunsUnlockDetails::CurrentRiflePrefs, -1), 5);
  EXPECT_EQ(Status(5), "using");
  EXPECT_FALSE(Shown("UseButton"));
  EXPECT_FALSE(Shown("GunUpgradeWarningText"));
  ASSERT_TRUE(Press("StartGameButton"));
  EXPECT_TRUE(Loading());
}

TEST_F(PreMatchGunChoice, ATeamMatchOffersTheRiflesWithoutAWarning) {
  Open(Constants::GameMode4vs4);
  NewGunsUnlockDetails::CurrentUsingRifleIndex = 1;
  Choice().ShowGunSelectionPanel();
  RunFrames(1);
  EXPECT_TRUE(Shown("YouCanCarryText"));
  EXPECT_TRUE(Shown("CategorieSelectionPistol"));
  EXPECT_TRUE(Shown("Gun_Scar"));
  EXPECT_EQ(Status(1), "using");
  for (int rifle : {1, 2, 5, 6}) EXPECT_TRUE(Shown("ShowGunByIndex" + std::to_string(rifle)));
  for (int other : {0, 3, 4, 7}) EXPECT_FALSE(Shown("ShowGunByIndex" + std::to_string(other)));
  EXPECT_FALSE(Shown("GunUpgradeWarningText"));

  // Another rifle from the row, put in use for the match.
  ASSERT_TRUE(Press("ShowGunByIndex6"));
  EXPECT_TRUE(Shown("UseButton"));
  ASSERT_TRUE(Press("UseButton"));
  EXPECT_EQ(NewGunsUnlockDetails::CurrentUsingRifleIndex, 6);
  ASSERT_TRUE(Press("StartGameButton"));
  EXPECT_TRUE(Loading());
}

}  // namespace
