/*
 * Fills the mission card from the current level's type and record, then passes the start press on.
 * Awake does the filling once, OpenMessage swaps the message panel for the description, and
 * StartGame either goes through the briefing or opens the start gate itself.
 */
#include "missions/LaterStoryManager.h"

#include "core/CountryToLanguageMapper.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/LevelDesigner.h"
#include "match/LevelDetailsForCampaign.h"
#include "match/StartGamePlayManager.h"
#include "missions/StoryModeManager.h"

// The word and line are also the lookup keys for Localized, so rewording them changes which
// translation is found.
void LaterStoryManager::Fill(const std::string& sprite, const char* word, const char* line,
                             const std::string& story) {
  if (MissionTypeImage) MissionTypeImage->sprite = sprite;
  if (MissionWord) MissionWord->text = CountryToLanguageMapper::Localized(word);
  if (MissionLine) MissionLine->text = CountryToLanguageMapper::Localized(line);
  if (MissionDescription) MissionDescription->text = story;
}

// A type that matches no branch leaves the picture and texts as the scene set them.
void LaterStoryManager::Awake() {
  const std::string& type = LevelDesigner::CurrentLevelType;
  if (type == LevelDesigner::SniperMode) {
    Fill(SniperSprite, "SNIPER", "USE SNIPER TO KILL FROM DISTANCE", _sniperDescriptionText);
  } else if (type == LevelDesigner::RescueHostessMode) {
    Fill(HostageSprite, "HOSTAGE RESCUE", "FREE THREE HOSTAGES FROM KIDNAPPERS",
         _hostageDescriptionText);
    // The count is tested first because GetChild(0) needs a child to return.
    if (MissionTypeImage && MissionTypeImage->transform()->childCount() > 0)
      MissionTypeImage->transform()->GetChild(0)->gameObject()->SetActive(true);
    if (DeathTollObject) DeathTollObject->SetActive(false);
  } else if (type == LevelDesigner::FireMode) {
    Fill(FireModeSprite, "SHELTER DEMOLISH", "BURN THE HOME OF ENEMY", _fireModeDescriptionText);
  } else if (type == LevelDesigner::SafeGuardMode) {
    Fill(SafeGuardSprite, "SAFEGUARD BASE", "PROTECT YOUR CAMP", _safeGuardDescriptionText);
  }
  // The goal comes from the level's record; without one the card keeps what it shows.
  const LevelDetailsForCampaign* level = LevelDesigner::CurrentLevelDetails.get();
  if (!level || !KillsNeeded) return;
  // Five tents in FireMode read ": 5", while twelve enemies in another mode read "12".
  KillsNeeded->text = type == LevelDesigner::FireMode ? ": " + std::to_string(level->NumberOfTents)
                                                      : std::to_string(level->NumberOfEnemies);
}

void LaterStoryManager::OnEnable() {
  // Lets a card that is enabled again accept a new start press.
  _started = false;
}

void LaterStoryManager::OpenMessage() {
  if (MessageReceivedPanel) MessageReceivedPanel->SetActive(false);
  if (DescriptionPanel) DescriptionPanel->SetActive(true);
}

void LaterStoryManager::StartGame() {
  if (_started) return;
  // Set before the call, so a repeated press does not reach the briefing twice.
  _started = true;
  // The card sits inside the briefing; without one in the scene the gate still opens.
  if (StoryModeManager* briefing = StoryModeManager::GetInstance())
    briefing->StartGamePressed();
  else
    StartGamePlayManager::WaitForGameToStart = false;
}

const engine::MethodTable* LaterStoryManager::Methods() const {
  // Registers the card's button handlers by name in a table built on the first call.
  static const engine::MethodTable table = engine::MethodTable()
                                               .Add("OpenMessage", &LaterStoryManager::OpenMessage)
                                               .Add("StartGame", &LaterStoryManager::StartGame);
  return &table;
}
