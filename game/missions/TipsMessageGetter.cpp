/*
 * Works out which kind of match is coming and puts that kind's next tip on the text component
 * beside it.
 */
#include "missions/TipsMessageGetter.h"

#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "match/GameModeManager.h"
#include "match/LevelDesigner.h"
#include "match/LevelDetailsForCampaign.h"
#include "missions/TipsForGameManager.h"

std::string TipsMessageGetter::ModeForTips() {
  if (GameModeManager::GameMode == Constants::GameMode4vs4)
    return std::string(Constants::GameMode4vs4);
  // Other modes pass through under their own name; one without a tip table ends up with the common
  // tips.
  if (GameModeManager::GameMode != Constants::GameModeCampaign) return GameModeManager::GameMode;
  const LevelDetailsForCampaign* level = LevelDesigner::CurrentLevelDetails.get();
  // Without a record the level's type, when known, still picks the table.
  if (!level) return LevelDesigner::CurrentLevelType;
  using Mode = LevelDetailsForCampaign::LevelMode;
  switch (level->ModeForThisLevel) {
    case Mode::SniperMode:
      return std::string(LevelDesigner::SniperMode);
    case Mode::FireMode:
      return std::string(LevelDesigner::FireMode);
    case Mode::SafeGuard:
      return std::string(LevelDesigner::SafeGuardMode);
    // Any level mode not listed above also gets the hostage rescue tips, so a new mode needs its
    // own case.
    default:
      return std::string(LevelDesigner::RescueHostessMode);
  }
}

void TipsMessageGetter::OnEnable() {
  // The tip is fetched before the label is looked up, so the rotation advances even when there is
  // no text component.
  const std::string tip =
      TipsForGameManager::GetNextTipbeforeGameplay(ModeForTips(), IsGameComponentsScene);
  if (auto* label = GetComponent<engine::Text>()) label->text = tip;
}
