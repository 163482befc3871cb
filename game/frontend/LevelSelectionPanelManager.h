#pragma once

// The level selection panel. Only the flag the intro story sets is declared so far.
class LevelSelectionPanelManager {
 public:
  static bool IsVeryFirstGame;
};
