#pragma once

#include "engine/core/Prefab.h"

// The menu scenes' sound pieces:
// - "ButtonClickAudioPlayer": the menu click player with its audio source.
// - "AudioClipsDND": the shared click source and the per-kind click clips.
// - "LanguageMapper": the text look-up with its glyph fixer (menu and match scenes alike).
class MenuSoundPrefabs {
 public:
  static engine::Prefab ButtonClickPlayer();
  static engine::Prefab ClickClips();
  static engine::Prefab LanguageMapper();
};
