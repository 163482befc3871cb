#include <string>

#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "frontend/LoadingGameManager.h"
#include "frontend/TermsAndConditonManager.h"
#include "match/GameModeManager.h"
#include "match/LevelDesigner.h"
#include "match/LevelDetailsForCampaign.h"
#include "match/MapPartsManager.h"
#include "missions/TipsForGameManager.h"
#include "scenes/SkinUnlockScene.h"
#include "support/FrontEndScenes.h"

namespace {

// The loading screens of the two scenes a match is loaded from, as their builders make them.
class PreMatchTips : public testing_support::FrontEndScenes {
 protected:
  void SetUp() override {
    FrontEndScenes::SetUp();
    engine::SceneManager::RegisterScene("SkinUnlock", scenes::SkinUnlockScene::Build);
    engine::Prefs::SetInt(TermsAndConditonManager::PrivacyAcceptedPrefs, 1);
    OpenMainMenu();
    MapPartsManager::_mapPart = 3;
  }
  void Open(const std::string& scene) {
    engine::SceneManager::LoadScene(scene);
    RunFrames(2);
  }
  // Starts loading the match and reads the loading screen's tip.
  std::string TipShown() {
    LoadingGameManager* loader = LoadingGameManager::GetInstance();
    loader->SceneLoading();
    const std::string tip = loader->TipsMessage->text;
    // The match scene loads before the next screen opens.
    EXPECT_TRUE(RunUntil([this] { return ActiveScene() == Constants::GameComponentsScene; }, 30.f));
    return tip;
  }
};

TEST_F(PreMatchTips, TheLoadingScreenShowsTheComingMatchsTipWithoutMovingItsTableOn) {
  // A fresh install's next tip is the second of the table; only the match's own loading screen
  // stores the place, so both pre-match screens keep showing it.
  for (const char* scene : {"GameStarter", "SkinUnlock"}) {
    // The pre-match scene takes the mode from the stored setting when it starts.
    Open(scene);
    GameModeManager::GameMode = std::string(Constants::GameMode4vs4);
    EXPECT_EQ(TipShown(), "Move while shooting to dodge bullets.") << scene;
    EXPECT_FALSE(engine::Prefs::HasKey(TipsForGameManager::FourVsFourTipsIndexPrefs)) << scene;

    Open(scene);
    GameModeManager::GameMode = std::string(Constants::GameModeCampaign);
    auto* level = engine::GameObject::Create("Level")->AddComponent<LevelDetailsForCampaign>();
    level->ModeForThisLevel = LevelDetailsForCampaign::LevelMode::SniperMode;
    LevelDesigner::CurrentLevelDetails = level;
    EXPECT_EQ(TipShown(), "Reload if needed before shooting anyone.") << scene;
    EXPECT_FALSE(engine::Prefs::HasKey(TipsForGameManager::SniperTipsIndexPrefs)) << scene;
  }
}

}  // namespace
