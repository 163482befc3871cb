/*
 * Drives the map choice for a team match. SetMap stores the number and name of the map in shared
 * statics, lights its border and opens the connection panel. InterNetConnected then reads the
 * stored name and goes on to the loader or to the weather panel. OnEnable clears only the visible
 * marks of a choice; the stored map stays as it was.
 */
#include "frontend/FourVs4MapSelectionPanelManager.h"

#include "core/Constants.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "frontend/LoadingGameManager.h"
#include "frontend/MapPictureAnimation.h"
#include "frontend/WalletTexts.h"
#include "match/BeforeGameStartsSettings.h"
#include "match/MapPartsManager.h"
#include "match/RainAndSnowModeManagerGameStarter.h"

engine::Ref<FourVs4MapSelectionPanelManager> FourVs4MapSelectionPanelManager::Instance;

namespace {
// Initialising this constant registers the callback that empties Instance; the value itself is not
// read.
const bool registered =
    engine::ProcessStatics::Register([] { FourVs4MapSelectionPanelManager::Instance = nullptr; });

void SetActive(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}
}  // namespace

FourVs4MapSelectionPanelManager* FourVs4MapSelectionPanelManager::GetInstance() {
  // Nothing else here fills Instance, so the first call searches the scene and caches what it
  // finds. The result is null when no such panel exists.
  if (!Instance) Instance = engine::FindObjectOfType<FourVs4MapSelectionPanelManager>();
  return Instance.get();
}

void FourVs4MapSelectionPanelManager::OnEnable() {
  if (NextButton) NextButton->interactable = false;
  for (auto* border : {&IndustrialMapBorder, &DirtMapBorder, &SnowMapBorder, &SciFiMapBorder})
    SetActive(*border, false);
  // The particle object is moved before it is activated, so it starts at the map's place. Without
  // a transform it is activated where it already stands.
  auto celebrate = [this](const engine::Ref<engine::Transform>& at) {
    if (!MapUnlockedParticle) return;
    if (at) MapUnlockedParticle->transform()->SetPosition(at->position());
    MapUnlockedParticle->SetActive(true);
  };
  // One celebration per opening: when both flags are set, winter goes first and the sci-fi flag
  // stays set for the next time the panel is enabled.
  if (MapPartsManager::WinterMapUnlockedForTheFirstTime) {
    celebrate(WInterMapTransform);
    MapPartsManager::WinterMapUnlockedForTheFirstTime = false;
  } else if (MapPartsManager::ScifiMapUnlockedForTheFirstTime) {
    celebrate(ScifiMapTransform);
    MapPartsManager::ScifiMapUnlockedForTheFirstTime = false;
  }
  StartCoroutine(MapPictureAnimation::Run(ImageChangerAnimations));
}

void FourVs4MapSelectionPanelManager::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) BackButtonPressed();
  ShowLedgerWallet(TotalCash, TotalGold);
}

void FourVs4MapSelectionPanelManager::SetMap(int num) {
  engine::Prefs::SetInt(Constants::MapPart, num);
  MapPartsManager::_mapPart = num;
  // Every border is switched off first, so choosing map 4 after map 1 leaves only the snow border
  // lit.
  for (auto* border : {&IndustrialMapBorder, &DirtMapBorder, &SnowMapBorder, &SciFiMapBorder})
    SetActive(*border, false);
  if (NextButton) NextButton->interactable = true;
  // The numbers with a map are 1, 3, 4 and 5. Another number leaves CurrentMap and
  // _currentMapToTrack at their earlier values and lights no border.
  switch (num) {
    case 1:
      MapPartsManager::CurrentMap = std::string(Constants::IndustrialMap);
      SetActive(IndustrialMapBorder, true);
      _currentMapToTrack = "Industry";
      break;
    case 3:
      MapPartsManager::CurrentMap = std::string(Constants::DirtMap);
      SetActive(DirtMapBorder, true);
      _currentMapToTrack = "Dirt";
      break;
    case 4:
      MapPartsManager::CurrentMap = std::string(Constants::WinterMap);
      SetActive(SnowMapBorder, true);
      _currentMapToTrack = "Winter";
      break;
    case 5:
      MapPartsManager::CurrentMap = std::string(Constants::SciFiMap);
      SetActive(SciFiMapBorder, true);
      _currentMapToTrack = "Sci-Fi";
      break;
    default:
      break;
  }
  SetActive(InternetConnectionCheckerPanel, true);
}

void FourVs4MapSelectionPanelManager::NextButtonPressed() {
  SetActive(InternetConnectionCheckerPanel, true);
}

void FourVs4MapSelectionPanelManager::BackButtonPressed() {
  SetActive(LoadingPanel, true);
  BeforeGameStartsSettings::IsLevelModePlaying = false;
  engine::SceneManager::LoadSceneAsync(Constants::MainMenuScene);
}

void FourVs4MapSelectionPanelManager::InterNetConnected() {
  BeforeGameStartsSettings::IsLevelModePlaying = false;
  // The sci-fi map skips the weather choice, so rain and snow are both turned off here; otherwise
  // the modes of an earlier match would carry over.
  if (MapPartsManager::CurrentMap == Constants::SciFiMap) {
    RainAndSnowModeManagerGameStarter::IsRainMode = false;
    RainAndSnowModeManagerGameStarter::IsSnowMode = false;
    if (LoadingGameManager* loader = LoadingGameManager::GetInstance()) loader->SceneLoading();
  } else {
    SetActive(WeatherSelectionPanel, true);
  }
  gameObject()->SetActive(false);
}

const engine::MethodTable* FourVs4MapSelectionPanelManager::Methods() const {
  using F = FourVs4MapSelectionPanelManager;
  // Built on the first call and shared by all instances, so the returned pointer stays valid after
  // a panel is gone.
  static const engine::MethodTable table = engine::MethodTable()
                                               .Add("SetMap", &F::SetMap)
                                               .Add("NextButtonPressed", &F::NextButtonPressed)
                                               .Add("BackButtonPressed", &F::BackButtonPressed)
                                               .Add("InterNetConnected", &F::InterNetConnected);
  return &table;
}
