/*
 * Records which game mode the player picked and then loads the shared starter scene. Both handlers
 * follow the same path: the mode goes into GameModeManager and into the stored preferences, and
 * the scene load comes last. Outside code reaches the component through GetInstance or through the
 * named entries in Methods.
 */
#include "frontend/MainMenuGameStartManagerTorvik.h"

#include <string>

#include "core/Constants.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/storage/Prefs.h"
#include "match/BeforeGameStartsSettings.h"
#include "match/GameModeManager.h"

engine::Ref<MainMenuGameStartManagerTorvik> MainMenuGameStartManagerTorvik::Instance;

namespace {
// The constant exists for its initialiser, which registers the reset during static initialisation.
// It stands below Instance so that Instance is constructed first.
const bool registered =
    engine::ProcessStatics::Register([] { MainMenuGameStartManagerTorvik::Instance = nullptr; });
}

MainMenuGameStartManagerTorvik* MainMenuGameStartManagerTorvik::GetInstance() {
  // Covers calls made before Start has run. The result is still null when the search finds no such
  // component, so callers must check it.
  if (!Instance) Instance = engine::FindObjectOfType<MainMenuGameStartManagerTorvik>();
  return Instance.get();
}

void MainMenuGameStartManagerTorvik::Start() {
  Instance = this;
}

void MainMenuGameStartManagerTorvik::CampaignModePressed() {
  GameModeManager::GameMode = std::string(Constants::GameModeCampaign);
  // The mode is written before the load is requested, so it is in place whenever the next scene
  // begins.
  engine::Prefs::SetString(Constants::GameMode, Constants::GameModeCampaign);
  engine::SceneManager::LoadScene(Constants::GameStarterScene);
}

void MainMenuGameStartManagerTorvik::FourVsFourPressed() {
  GameModeManager::GameMode = std::string(Constants::GameMode4vs4);
  engine::Prefs::SetString(Constants::GameMode, Constants::GameMode4vs4);
  // Clears the level flag as well, a step the campaign handler does not take.
  BeforeGameStartsSettings::IsLevelModePlaying = false;
  engine::SceneManager::LoadScene(Constants::GameStarterScene);
}

const engine::MethodTable* MainMenuGameStartManagerTorvik::Methods() const {
  // Built on the first call and kept for the life of the program, so the returned pointer stays
  // valid.
  static const engine::MethodTable table =
      engine::MethodTable()
          .Add("CampaignModePressed", &MainMenuGameStartManagerTorvik::CampaignModePressed)
          .Add("FourVsFourPressed", &MainMenuGameStartManagerTorvik::FourVsFourPressed);
  return &table;
}
