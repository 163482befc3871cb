#pragma once

#include "engine/core/Prefab.h"

namespace scenes {

// The campaign briefing ("StoryModeManager", hidden until a campaign match shows it):
// StoryModeManager with one story per mission type ("SniperStory", "FiremodeStory",
// "HostageRescueStory", "SafeGuardStory", hidden), each with its hidden "FirstStory" and
// "SkipButton", and the mission card "LaterStory" they share (hidden): "MessageReceivedPanel"
// with "OpenMessageButton", and the hidden "DescriptionPanel" with the labels, the
// "MissionTypeImage" (child 0: the hidden "HostageIcons"), the "DeathToll" and "StartGameButton".
engine::Prefab BriefingPrefab();

}  // namespace scenes
