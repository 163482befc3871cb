/*
 * Shows the campaign story that matches the level type and holds the match back until the briefing
 * is dismissed. Enabling the briefing rearms its single start and mutes rain or snow;
 * StartGamePressed opens the gate and deactivates the object, which in turn brings the sound back
 * through OnDisable.
 */
#include "missions/StoryModeManager.h"

#include "core/Constants.h"
#include "engine/Engine.h"
#include "match/GameModeManager.h"
#include "match/LevelDesigner.h"
#include "match/RainAndSnowModeManagerGameStarter.h"
#include "match/StartGamePlayManager.h"

engine::Ref<StoryModeManager> StoryModeManager::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { StoryModeManager::Instance = nullptr; });
}  // namespace

StoryModeManager* StoryModeManager::GetInstance() {
  return engine::CachedInstance(Instance);
}

void StoryModeManager::Start() {
  if (GameModeManager::GameMode != Constants::GameModeCampaign) return;
  const std::string& type = LevelDesigner::CurrentLevelType;
  // Stays null for a level type without a story, so no story is activated in that case.
  engine::Ref<engine::GameObject>* story = nullptr;
  if (type == LevelDesigner::SniperMode)
    story = &SniperStory;
  else if (type == LevelDesigner::FireMode)
    story = &FiremodeStory;
  else if (type == LevelDesigner::RescueHostessMode)
    story = &HostageRescueStory;
  else if (type == LevelDesigner::SafeGuardMode)
    story = &SafeGuardStory;
  if (story && *story) (*story)->SetActive(true);
}

// Does nothing unless rain or snow mode is on, so dry matches never look up the weather manager.
void StoryModeManager::SetWeatherSounds(bool on) {
  if (!RainAndSnowModeManagerGameStarter::IsRainMode &&
      !RainAndSnowModeManagerGameStarter::IsSnowMode)
    return;
  if (auto* weather = RainAndSnowModeManagerGameStarter::GetInstance()) weather->EnableAudios(on);
}

void StoryModeManager::OnEnable() {
  // Each showing is a new briefing with its own single start.
  _started = false;
  SetWeatherSounds(false);
}

void StoryModeManager::OnDisable() {
  SetWeatherSounds(true);
}

void StoryModeManager::StartGamePressed() {
  if (_started) return;
  // Set before the gate opens and the object is hidden, so a repeated press or a late animation
  // event returns at the check above.
  _started = true;
  StartGamePlayManager::WaitForGameToStart = false;
  gameObject()->SetActive(false);
}

const engine::MethodTable* StoryModeManager::Methods() const {
  static const engine::MethodTable table =
      engine::MethodTable().Add("StartGamePressed", &StoryModeManager::StartGamePressed);
  return &table;
}
