/*
 * Runs the gun panel before a match and the checks behind its start button. ShowGunSelectionPanel
 * prepares the panel by game mode; in the campaign it takes the gun in use from the level's gun
 * type and has CheckAndShowWarningPanel compare it with the recommended one. The active state of
 * GunUpgradeWarningText carries the result to StartGamePressed. That method stops at the gun
 * warning or the ammunition check, or else goes on to IgnoreWarningAndStartGame, which closes the
 * panels and starts loading.
 */
#include "frontend/GunSelectBeforeGameplay.h"

#include "core/Constants.h"
#include "core/CountryToLanguageMapper.h"
#include "core/GunsDetailsArsenalPanel.h"
#include "core/NewGunsUnlockDetails.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"
#include "engine/presentation/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frontend/GunUpgradeWarningDisplay.h"
#include "frontend/LevelSelectionPanelManager.h"
#include "frontend/LoadingGameManager.h"
#include "frontend/NewGunsArsenalPanelManager.h"
#include "match/BeforeGameStartsSettings.h"
#include "match/GameModeManager.h"
#include "match/LevelDesigner.h"
#include "match/PreMatchAmmoRules.h"

engine::Ref<GunSelectBeforeGameplay> GunSelectBeforeGameplay::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { GunSelectBeforeGameplay::Instance = nullptr; });

bool Campaign() {
  return GameModeManager::GameMode == Constants::GameModeCampaign;
}
void SetActive(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}
const std::vector<engine::Ref<engine::GameObject>>& GunsOf(
    const NewGunsArsenalPanelManager* panel) {
  // Static because the function returns a reference; a local empty list would be gone by the time
  // the caller reads it.
  static const std::vector<engine::Ref<engine::GameObject>> none;
  return panel ? panel->AllGuns : none;
}
// Returns a pointer into the gun's settings rather than a copy, so it must not outlive them. It is
// null for an index out of range, an empty slot or a gun without details or settings.
const std::string* IconAt(const std::vector<engine::Ref<engine::GameObject>>& guns, int index) {
  if (index < 0 || index >= static_cast<int>(guns.size()) || !guns[index]) return nullptr;
  auto* details = guns[index]->GetComponent<GunsDetailsArsenalPanel>();
  if (!details || !details->WeaponsSetting) return nullptr;
  return &details->WeaponsSetting->weaponIcon;
}
}  // namespace

GunSelectBeforeGameplay* GunSelectBeforeGameplay::GetInstance() {
  if (!Instance) Instance = engine::FindObjectOfType<GunSelectBeforeGameplay>();
  return Instance.get();
}

void GunSelectBeforeGameplay::Awake() {
  Instance = this;
}

void GunSelectBeforeGameplay::ShowGunSelectionPanel() {
  // Reset on every opening, because a sniper level replaces this text further down.
  if (SelectWeaponHeaderText) SelectWeaponHeaderText->text = "select weapons";
  // Team matches open on the rifles and return here, so no gun is compared with a recommendation.
  if (GameModeManager::GameMode == Constants::GameMode4vs4) {
    SetActive(SelectionPanel, true);
    if (auto* arsenal = GetComponent<NewGunsArsenalPanelManager>())
      arsenal->RifleCategoriePressed();
    SetActive(YouCanCarryText, true);
    return;
  }
  if (!Campaign()) return;
  SetActive(SelectionPanel, true);
  SetActive(YouCanCarryText, false);
  // Brings back what ShowRecommendedGun hides.
  for (const auto& g : ObjectsToSetFalseForUpgradeWarning) SetActive(g, true);
  const LevelDetailsForCampaign* level = LevelDesigner::CurrentLevelDetails.get();
  if (!level) return;
  using Gun = LevelDetailsForCampaign::Gun;
  int inUse = -1;
  switch (level->GunForThisLevel) {
    case Gun::Pistol:
      inUse = NewGunsUnlockDetails::CurrentUsingPistolIndex;
      break;
    case Gun::Rifle:
      inUse = NewGunsUnlockDetails::CurrentUsingRifleIndex;
      break;
    case Gun::Sniper:
      inUse = NewGunsUnlockDetails::CurrentUsingSniperIndex;
      if (SelectWeaponHeaderText)
        SelectWeaponHeaderText->text = CountryToLanguageMapper::Localized("Select a sniper");
      break;
    // Another gun type leaves the category buttons and the stored weapon index as they are and
    // skips the comparison.
    default:
      return;
  }
  // The level fixes the gun type, so the buttons for changing category are hidden.
  for (const auto& b :
       {CategorieSelectionPistol, CategorieSelectionRifle, CategorieSelectionSniper})
    if (b) b->gameObject()->SetActive(false);
  // Kept in a shared static because StartGamePressed compares the value again later, when another
  // gun may have been chosen.
  NewGunsUnlockDetails::CampaignModeCurrentUsingWeaponIndex = inUse;
  if (auto* arsenal = GetComponent<NewGunsArsenalPanelManager>()) {
    if (level->GunForThisLevel == Gun::Pistol) arsenal->PistolCategoriePressed();
    if (level->GunForThisLevel == Gun::Rifle) arsenal->RifleCategoriePressed();
    if (level->GunForThisLevel == Gun::Sniper) arsenal->SniperCategoriePressed();
  }
  CheckAndShowWarningPanel(inUse, GunsOf(GetComponent<NewGunsArsenalPanelManager>()),
                           WarningInGunDetailsPanel.get());
}

void GunSelectBeforeGameplay::CheckAndShowWarningPanel(
    int currentGunIndex, const std::vector<engine::Ref<engine::GameObject>>& AllGuns,
    GunUpgradeWarningDisplay* thisDisplay) {
  if (!Campaign()) return;
  const LevelDetailsForCampaign* level = LevelDesigner::CurrentLevelDetails.get();
  // A lower index counts as the weaker gun: with 4 recommended, 2 warns while 4 and 5 do not.
  // Without level details there is no warning.
  const bool below = level && currentGunIndex < level->RecommendedGunIndex;
  // Set before the display is tested, so StartGamePressed sees the result even when there is no
  // display to fill.
  SetActive(GunUpgradeWarningText, below);
  if (!below || !thisDisplay) return;
  const std::string* current = IconAt(AllGuns, currentGunIndex);
  const std::string* recommended = IconAt(AllGuns, level->RecommendedGunIndex);
  thisDisplay->ShowWarningPanel(current ? *current : std::string(),
                                recommended ? *recommended : std::string());
}

void GunSelectBeforeGameplay::ShowRecommendedGun() {
  for (const auto& g : ObjectsToSetFalseForUpgradeWarning) SetActive(g, false);
  const LevelDetailsForCampaign* level = LevelDesigner::CurrentLevelDetails.get();
  if (!level) return;
  if (auto* arsenal = GetComponent<NewGunsArsenalPanelManager>())
    arsenal->ShowGunByIndex(level->RecommendedGunIndex, true);
}

void GunSelectBeforeGameplay::StartGamePressed() {
  // The visible text is the only record of the comparison, so whatever shows or hides it also
  // decides whether this press can warn.
  const bool warning = GunUpgradeWarningText && GunUpgradeWarningText->activeSelf();
  if (warning && !_WrongGunWarningPanleShownOnce) {
    if (GameStartAudioSource && NormalButtonClickClip)
      GameStartAudioSource->PlayOneShot(NormalButtonClickClip);
    SetActive(WrongGunWarningPanel, true);
    // Nothing here resets this, so the next press passes the gun warning even if the weaker gun is
    // kept.
    _WrongGunWarningPanleShownOnce = true;
    // Compares again with the gun now in use, this time to fill the pictures of the big panel.
    CheckAndShowWarningPanel(NewGunsUnlockDetails::CampaignModeCurrentUsingWeaponIndex,
                             GunsOf(GetComponent<NewGunsArsenalPanelManager>()),
                             WarningInBigPanel.get());
    return;
  }
  if (GameStartAudioSource && FightClip) GameStartAudioSource->PlayOneShot(FightClip);
  // Too little ammunition returns before a panel is closed or loading begins, so the start button
  // can be pressed again.
  if (!PreMatchAmmoRules::HasEnoughToStart()) {
    if (BeforeGameStartsSettings* settings = BeforeGameStartsSettings::GetInstance())
      SetActive(settings->LowAmmoWarningPanel, true);
    return;
  }
  IgnoreWarningAndStartGame();
}

// Also callable by name through Methods; called that way it goes straight to loading, without the
// gun warning or the ammunition check.
void GunSelectBeforeGameplay::IgnoreWarningAndStartGame() {
  // Only the campaign shows the level panel's connection screen; other modes go directly to
  // closing the panels.
  if (Campaign())
    if (LevelSelectionPanelManager* levels = LevelSelectionPanelManager::GetInstance())
      SetActive(levels->InternetCheckerLoadingPanel, true);
  SetActive(WeatherSelectionPanelBeforeGameplay, false);
  SetActive(SelectionPanel, false);
  if (LoadingGameManager* loader = LoadingGameManager::GetInstance()) loader->SceneLoading();
}

void GunSelectBeforeGameplay::UseButtonPressed() {
  SetActive(UseButton, false);
}

// Changes the same text that StartGamePressed reads, so hiding it also cancels a pending warning.
void GunSelectBeforeGameplay::ShowWarningForGunUpgrade(bool toshow) {
  SetActive(GunUpgradeWarningText, toshow);
}

const engine::MethodTable* GunSelectBeforeGameplay::Methods() const {
  using G = GunSelectBeforeGameplay;
  // Lists only the handlers without parameters; the two warning methods that take arguments are
  // reached from C++ alone.
  static const engine::MethodTable table =
      engine::MethodTable()
          .Add("ShowGunSelectionPanel", &G::ShowGunSelectionPanel)
          .Add("StartGamePressed", &G::StartGamePressed)
          .Add("IgnoreWarningAndStartGame", &G::IgnoreWarningAndStartGame)
          .Add("ShowRecommendedGun", &G::ShowRecommendedGun)
          .Add("UseButtonPressed", &G::UseButtonPressed);
  return &table;
}
