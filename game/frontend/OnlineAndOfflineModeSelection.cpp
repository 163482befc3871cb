/*
 * Lets the player choose campaign or team match and opens the matching panel. Both mode buttons go
 * through Select, which writes the choice to GameModeManager and the preferences and repaints the
 * borders and backgrounds. NextButtonPressed then reads GameModeManager::GameMode rather than any
 * state of its own, so the selection must be made before it runs.
 */
#include "frontend/OnlineAndOfflineModeSelection.h"

#include "core/Constants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "frontend/WalletTexts.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"

namespace {
void SetActive(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}
void SetSprite(const engine::Ref<engine::Image>& image, const std::string& sprite) {
  if (image) image->sprite = sprite;
}
}  // namespace

// With a connection, each enabling resets the choice to campaign, even after a team match was
// picked. Without one, the mode and the highlights stay as they were.
void OnlineAndOfflineModeSelection::OnEnable() {
  if (GameManager::HasInternetConnection) CampaignModeButtonPressed();
}

void OnlineAndOfflineModeSelection::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) BackButtonPressed();
  ShowLedgerWallet(TotalCash, TotalGold);
}

void OnlineAndOfflineModeSelection::Select(bool campaign) {
  const std::string_view mode = campaign ? Constants::GameModeCampaign : Constants::GameMode4vs4;
  // The static serves the running game, and the preference keeps the same value in storage; both
  // must change together.
  GameModeManager::GameMode = std::string(mode);
  engine::Prefs::SetString(Constants::GameMode, mode);
  SetActive(CampaignBorder, campaign);
  SetActive(FourVs4Border, !campaign);
  SetActive(OfflineBorder, false);
  SetSprite(CampaignButtonBG, campaign ? GoldBG : BlackBG);
  SetSprite(FourVs4ModeBG, campaign ? BlackBG : GoldBG);
  SetSprite(OfflineModeButtonBG, BlackBG);
}

void OnlineAndOfflineModeSelection::CampaignModeButtonPressed() {
  Select(true);
}
void OnlineAndOfflineModeSelection::FourVsFourButtonPressed() {
  Select(false);
}

void OnlineAndOfflineModeSelection::NextButtonPressed() {
  SetActive(OnlineGameModePanel, true);
  // Any mode other than the team match, including one never set here, opens the campaign panel.
  if (GameModeManager::GameMode == Constants::GameMode4vs4)
    SetActive(FourVsFourPanel, true);
  else
    SetActive(CampaignPanel, true);
  gameObject()->SetActive(false);
}

void OnlineAndOfflineModeSelection::BackButtonPressed() {
  // Shown before the load is requested, so the player sees it while the scene loads in the
  // background.
  SetActive(LoadingAfterBackPressed, true);
  engine::SceneManager::LoadSceneAsync(Constants::MainMenuScene);
}

const engine::MethodTable* OnlineAndOfflineModeSelection::Methods() const {
  using M = OnlineAndOfflineModeSelection;
  static const engine::MethodTable table =
      engine::MethodTable()
          .Add("CampaignModeButtonPressed", &M::CampaignModeButtonPressed)
          .Add("FourVsFourButtonPressed", &M::FourVsFourButtonPressed)
          .Add("NextButtonPressed", &M::NextButtonPressed)
          .Add("BackButtonPressed", &M::BackButtonPressed);
  return &table;
}
