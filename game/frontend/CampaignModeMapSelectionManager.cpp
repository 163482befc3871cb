/*
 * Turns a press on a map button into the shared map choice, MapPartsManager's _mapPart and
 * CurrentMap. Outside the campaign the press stores the choice and opens the connection panel;
 * InternetConnected later reads CurrentMap to pick between loading and the weather panel, so the
 * map has to be set first. In the campaign the press toggles one of four chapter panels, closes
 * the others and sets the map only if the panel opened. Going back clears the level-mode flag and
 * loads the main menu.
 */
#include "frontend/CampaignModeMapSelectionManager.h"

#include <string>

#include "core/Constants.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Scrollbar.h"
#include "frontend/LoadingGameManager.h"
#include "frontend/MapPictureAnimation.h"
#include "match/BeforeGameStartsSettings.h"
#include "match/GameModeManager.h"
#include "match/MapPartsManager.h"
#include "match/RainAndSnowModeManagerGameStarter.h"

engine::Ref<CampaignModeMapSelectionManager> CampaignModeMapSelectionManager::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { CampaignModeMapSelectionManager::Instance = nullptr; });

// The map of a map number; empty for a number no map button passes.
std::string_view MapOfNumber(int num) {
  switch (num) {
    case 1:
      return Constants::IndustrialMap;
    case 3:
      return Constants::DirtMap;
    case 4:
      return Constants::WinterMap;
    case 5:
      return Constants::SciFiMap;
    default:
      return {};
  }
}
}  // namespace

CampaignModeMapSelectionManager* CampaignModeMapSelectionManager::GetInstance() {
  // The scene is searched only while Instance is empty, and the result is kept for later calls.
  if (!Instance) Instance = engine::FindObjectOfType<CampaignModeMapSelectionManager>();
  return Instance.get();
}

void CampaignModeMapSelectionManager::OnEnable() {
  StartCoroutine(MapPictureAnimation::Run(ImageChangerAnimations));
}

void CampaignModeMapSelectionManager::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) BackButtonPressed();
}

void CampaignModeMapSelectionManager::EpisodesPanelPressed(int num) {
  if (GameModeManager::GameMode != Constants::GameModeCampaign) {
    BeforeGameStartsSettings::IsLevelModePlaying = false;
    engine::Prefs::SetInt(Constants::MapPart, num);
    MapPartsManager::_mapPart = num;
    if (NextButton) NextButton->interactable = true;
    // A number without a map, such as 2, leaves CurrentMap unchanged, although _mapPart already
    // holds the new number.
    if (const std::string_view map = MapOfNumber(num); !map.empty())
      MapPartsManager::CurrentMap = std::string(map);
    if (InternetConnectionCheckerPanel) InternetConnectionCheckerPanel->SetActive(true);
    return;
  }

  BeforeGameStartsSettings::IsLevelModePlaying = true;
  engine::Ref<engine::GameObject> panels[] = {Map1ButtonsPanel, Map2ButtonsPanel, Map3ButtonsPanel,
                                              Map4ButtonsPanel};
  // Turns the button number into a panel index: 1 gives 0, 3 gives 1, 4 gives 2, and anything
  // else, 5 included, gives 3.
  const int chosen = num == 1 ? 0 : num == 3 ? 1 : num == 4 ? 2 : 3;
  bool shown = false;
  for (int i = 0; i < 4; ++i) {
    // A panel that isn't set is skipped; if it is the chosen one, shown stays false and the map
    // choice below is not reached.
    if (!panels[i]) continue;
    if (i == chosen) {
      // The state is read before it is changed, so a second press on the same button closes its
      // panel. Pressing 4 twice opens the winter panel and closes it again, and the second press
      // returns before the map is set.
      shown = !panels[i]->activeSelf();
      panels[i]->SetActive(shown);
    } else {
      panels[i]->SetActive(false);
    }
  }
  // Scroll targets in the order of the panels, so winter goes to 0.4 and science fiction to 0.65.
  // The bar moves even when the press closed the panel.
  static constexpr float kScroll[] = {0.f, 0.f, 0.4f, 0.65f};
  StartCoroutine(MoveScrollBar(kScroll[chosen]));
  if (!shown) return;
  switch (chosen) {
    case 0:
      // The industrial map draws its part at random, while each of the other maps has one fixed
      // part.
      MapPartsManager::_mapPart = engine::Random::Range(1, 3);
      MapPartsManager::CurrentMap = std::string(Constants::IndustrialMap);
      break;
    case 1:
      MapPartsManager::_mapPart = 3;
      MapPartsManager::CurrentMap = std::string(Constants::DirtMap);
      break;
    case 2:
      MapPartsManager::_mapPart = 4;
      MapPartsManager::CurrentMap = std::string(Constants::WinterMap);
      break;
    default:
      MapPartsManager::_mapPart = 5;
      MapPartsManager::CurrentMap = std::string(Constants::SciFiMap);
      break;
  }
}

engine::Coroutine CampaignModeMapSelectionManager::MoveScrollBar(float value) {
  // Waits for the end of the frame in which the panels were switched, so the bar is set after that
  // frame's other work.
  co_await engine::WaitForEndOfFrame{};
  if (MapSelectionScrollBar) MapSelectionScrollBar->SetValue(value);
}

void CampaignModeMapSelectionManager::InternetConnected() {
  if (MapPartsManager::CurrentMap == Constants::SciFiMap) {
    // That map has no weather.
    RainAndSnowModeManagerGameStarter::IsRainMode = false;
    RainAndSnowModeManagerGameStarter::IsSnowMode = false;
    // With no weather to choose, loading starts at once; the flags are cleared before it because
    // an earlier match may have left them on.
    if (LoadingGameManager* loader = LoadingGameManager::GetInstance()) loader->SceneLoading();
  } else if (WeatherSelectionPanel) {
    WeatherSelectionPanel->SetActive(true);
  }
  gameObject()->SetActive(false);
}

void CampaignModeMapSelectionManager::NextButtonPressed() {
  if (InternetConnectionCheckerPanel) InternetConnectionCheckerPanel->SetActive(true);
}

void CampaignModeMapSelectionManager::BackButtonPressed() {
  if (LoadingPanel) LoadingPanel->SetActive(true);
  // Cleared before the scene changes, so a campaign choice doesn't carry over into the menu.
  BeforeGameStartsSettings::IsLevelModePlaying = false;
  engine::SceneManager::LoadScene(Constants::MainMenuScene);
}

const engine::MethodTable* CampaignModeMapSelectionManager::Methods() const {
  using M = CampaignModeMapSelectionManager;
  static const engine::MethodTable table =
      engine::MethodTable()
          .Add("EpisodesPanelPressed", &M::EpisodesPanelPressed)
          .Add("InternetConnected", &M::InternetConnected)
          .Add("NextButtonPressed", &M::NextButtonPressed)
          .Add("BackButtonPressed", &M::BackButtonPressed);
  return &table;
}
