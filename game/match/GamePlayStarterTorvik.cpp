/*
 * Prepares a match from the starter scene and loads the map. Start applies the stored fire rates
 * and launches two coroutines, one for the ledger and one for the return count. The mode methods
 * set GameMode both in memory and in the prefs; StartScene leaves the mode as it stands, fixes the
 * map and its part, and begins the asynchronous load that DriveLoadingBar then follows through
 * LoadSceneOperation.
 */
#include "match/GamePlayStarterTorvik.h"

#include <algorithm>
#include <string>

#include "core/Constants.h"
#include "core/FetchingAndUpdatingPlayerManagerMainMenu.h"
#include "core/PlayerPrefsValuesAll.h"
#include "core/RemoteValueFetch.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Scene.h"
#include "engine/presentation/AudioSource.h"
#include "engine/presentation/Screen.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Slider.h"
#include "frontend/FourVsFourUnlockedPanel.h"
#include "match/GameModeManager.h"
#include "match/LevelManagerGamePlay.h"
#include "match/MapPartsManager.h"
#include "services/FireBaseEventsManagerTorvik.h"
#include "services/FireBaseInitializer.h"

bool GamePlayStarterTorvik::_trackedThisGame = false;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { GamePlayStarterTorvik::_trackedThisGame = false; });

// Prefs hold the rate as whole hundredths, so a stored 12 becomes a fireRate of 0.12. The value is
// written into the shared settings object, and a null one is skipped.
void ApplyFireRate(const std::shared_ptr<Ostrel::WeaponSettingSO>& settings, std::string_view key,
                   int defaultHundredths) {
  if (settings)
    settings->fireRate = static_cast<float>(engine::Prefs::GetInt(key, defaultHundredths)) / 100.f;
}
}  // namespace

void GamePlayStarterTorvik::Start() {
  engine::Screen::sleepTimeout = engine::SleepTimeout::NeverSleep;

  const PlayerPrefsValuesAll* values = PlayerPrefsValuesAll::GetInstance();
  ApplyFireRate(ScarSettings, Constants::_scarFireRate, values ? values->DefaultScarFireRate : 0);
  ApplyFireRate(AR15Settings, Constants::_ar15FireRate, values ? values->DefaultAR15FireRate : 0);
  ApplyFireRate(SniperSettings, Constants::_sniperFireRate,
                values ? values->DefaultSniperFireRate : 0);

  StartCoroutine(ReloadLedger());
  FourVsFourUnlockedPanel::FourVs4JustUnlocked = false;
  if (!_trackedThisGame) StartCoroutine(TrackReturns());
}

engine::Coroutine GamePlayStarterTorvik::ReloadLedger() {
  co_await engine::WaitForSeconds{kLedgerReloadDelay};
  RemoteValueFetch::FetchDataFromRemote();
}

engine::Coroutine GamePlayStarterTorvik::TrackReturns() {
  while (!FireBaseInitializer::IsInitialized) co_await engine::NextFrame{};
  // Tested again after the wait: another starter's coroutine may have counted this run while both
  // were waiting for the initializer.
  if (_trackedThisGame) co_return;
  _trackedThisGame = true;
  // The event carries the count before this run is added: the first run reports 0 and stores 1.
  const int count = engine::Prefs::GetInt(_totalReturnCounts, 0);
  FireBaseEventsManagerTorvik::PlayersTotalReturns(count);
  engine::Prefs::SetInt(_totalReturnCounts, count + 1);
}

void GamePlayStarterTorvik::FourVsFourPressed() {
  GameModeManager::GameMode = std::string(Constants::GameMode4vs4);
  engine::Prefs::SetString(Constants::GameMode, Constants::GameMode4vs4);
  MapPartsManager::_mapPart = 3;
}

void GamePlayStarterTorvik::SingleModePressed() {
  // A player with no stored progress starts at level 1.
  LevelManagerGamePlay::CurrentLevel = engine::Prefs::GetInt(Constants::DirtMapMaxLevel, 1);
  GameModeManager::GameMode = std::string(Constants::GameModeCampaign);
  engine::Prefs::SetString(Constants::GameMode, Constants::GameModeCampaign);
}

void GamePlayStarterTorvik::StartScene() {
  if (auto* data = FetchingAndUpdatingPlayerManagerMainMenu::GetInstance())
    if (auto* music = data->gameObject()->GetComponent<engine::AudioSource>()) music->Stop();
  MapPartsManager::CurrentMap = std::string(Constants::DirtMap);
  MapPartsManager::_mapPart = 3;
  if (LoadingPanel) LoadingPanel->SetActive(true);
  LoadSceneOperation = engine::SceneManager::LoadSceneAsync("Dirt_Map");
  StartCoroutine(DriveLoadingBar());
}

engine::Coroutine GamePlayStarterTorvik::DriveLoadingBar() {
  while (!LoadSceneOperation) co_await engine::NextFrame{};
  int i = 0;
  // The counter i rises by at most one a frame and only once progress has reached it, so the bar
  // moves smoothly even when the load jumps. At progress 0.5, p is 50: i climbs to 51 and stops,
  // and the slider stays at 50 until p grows. An instant load still takes 100 frames, showing 0 to
  // 99.
  while (i < 100) {
    const float p = LoadSceneOperation->progress() * 100.f;
    if (LoadingSlider) LoadingSlider->SetValue(std::min(p, static_cast<float>(i)));
    if (p >= static_cast<float>(i)) ++i;
    co_await engine::NextFrame{};
  }
}

const engine::MethodTable* GamePlayStarterTorvik::Methods() const {
  using G = GamePlayStarterTorvik;
  static const engine::MethodTable table = engine::MethodTable()
                                               .Add("FourVsFourPressed", &G::FourVsFourPressed)
                                               .Add("SingleModePressed", &G::SingleModePressed)
                                               .Add("StartScene", &G::StartScene);
  return &table;
}
