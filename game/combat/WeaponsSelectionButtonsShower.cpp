/*
 * Decides once, at start, which gun buttons are visible. Start hides everything in ButtonsList and
 * then turns on buttons according to the game mode and, in a campaign, the current level's gun.
 */
#include "combat/WeaponsSelectionButtonsShower.h"

#include "core/Constants.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"
#include "match/GameModeManager.h"
#include "match/LevelDesigner.h"
#include "match/LevelDetailsForCampaign.h"

engine::Ref<WeaponsSelectionButtonsShower> WeaponsSelectionButtonsShower::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { WeaponsSelectionButtonsShower::Instance = nullptr; });

// Lets a scene leave a button unassigned.
void Show(const engine::Ref<engine::GameObject>& button) {
  if (button) button->SetActive(true);
}
}  // namespace

WeaponsSelectionButtonsShower* WeaponsSelectionButtonsShower::GetInstance() {
  return engine::CachedInstance(Instance);
}

void WeaponsSelectionButtonsShower::Start() {
  // Hiding has to come first, or it would undo the choices below. A button missing from
  // ButtonsList keeps the state the scene gave it.
  for (auto& button : ButtonsList)
    if (button) button->SetActive(false);
  if (GameModeManager::GameMode != Constants::GameModeCampaign) {
    Show(PistolButton);
    Show(RifleButton);
    Show(SniperButton);
    return;
  }
  LevelDetailsForCampaign* level = LevelDesigner::CurrentLevelDetails.get();
  // A campaign without level details leaves the listed buttons hidden.
  if (!level) return;
  switch (level->GunForThisLevel) {
    case LevelDetailsForCampaign::Gun::Pistol:
      Show(PistolButton);
      break;
    case LevelDetailsForCampaign::Gun::Rifle:
      Show(RifleButton);
      break;
    case LevelDetailsForCampaign::Gun::Sniper:
      Show(SniperButton);
      break;
  }
}
