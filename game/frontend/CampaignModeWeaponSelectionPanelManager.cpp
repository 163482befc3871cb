/*
 * Shows the chosen map's name and picture and decides whether the match may start. Enabling the
 * panel reads MapPartsManager::CurrentMap, so the map has to be chosen before the panel is shown.
 * The fight button goes through the ammunition test to the loader, while going back reopens the
 * selection panel that fits the game mode.
 */
#include "frontend/CampaignModeWeaponSelectionPanelManager.h"

#include "core/Constants.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/LoadingGameManager.h"
#include "frontend/WalletTexts.h"
#include "match/GameModeManager.h"
#include "match/MapPartsManager.h"
#include "match/PreMatchAmmoRules.h"

// The result points to a string literal, so it stays valid and the caller has nothing to free.
const char* CampaignModeWeaponSelectionPanelManager::DisplayName(const std::string& map) {
  if (map == Constants::IndustrialMap) return "JRIVOI TOG";
  if (map == Constants::DirtMap) return "KHARAN AL SMEIK";
  if (map == Constants::WinterMap) return "CAMBELL";
  if (map == Constants::SciFiMap) return "RIVERSTONE LAB";
  return "";
}

void CampaignModeWeaponSelectionPanelManager::OnEnable() {
  const std::string& map = MapPartsManager::CurrentMap;
  // Points at the matching sprite name without copying it; null stands for a map that is none of
  // the four.
  const std::string* sprite = map == Constants::IndustrialMap ? &IndustrialMapSpriteBW
                              : map == Constants::DirtMap     ? &DirtMapSpriteBW
                              : map == Constants::WinterMap   ? &WinterMapSpriteBW
                              : map == Constants::SciFiMap    ? &SciFiMapSpriteBW
                                                              : nullptr;
  // An unknown map leaves the old picture and name in place, so the empty name from DisplayName is
  // not shown here.
  if (!sprite) return;
  if (MapImage) MapImage->sprite = *sprite;
  if (MapName) MapName->text = DisplayName(map);
}

void CampaignModeWeaponSelectionPanelManager::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) BackButtonPressed();
  ShowLedgerWallet(TotalCash, TotalGold);
}

void CampaignModeWeaponSelectionPanelManager::FourVsFourFightButtonPressed() {
  // With too little ammunition the panel stays open and nothing is loaded.
  if (!PreMatchAmmoRules::HasEnoughToStart()) {
    if (LowAmmoWarningPanel) LowAmmoWarningPanel->SetActive(true);
    return;
  }
  if (LoadingGameManager* loader = LoadingGameManager::GetInstance()) loader->SceneLoading();
  gameObject()->SetActive(false);
}

void CampaignModeWeaponSelectionPanelManager::BackButtonPressed() {
  // Any mode other than the campaign counts as a team match.
  const bool team = GameModeManager::GameMode != Constants::GameModeCampaign;
  const engine::Ref<engine::GameObject>& back =
      team ? FourVsFourMapSelection : CampaignModeEpisodeSelectionPanel;
  if (back) back->SetActive(true);
  gameObject()->SetActive(false);
}

const engine::MethodTable* CampaignModeWeaponSelectionPanelManager::Methods() const {
  using C = CampaignModeWeaponSelectionPanelManager;
  static const engine::MethodTable table =
      engine::MethodTable()
          .Add("FourVsFourFightButtonPressed", &C::FourVsFourFightButtonPressed)
          .Add("BackButtonPressed", &C::BackButtonPressed);
  return &table;
}
