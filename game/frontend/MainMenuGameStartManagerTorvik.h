#pragma once

// The main menu's mode buttons. Only the campaign start the intro story calls is declared so
// far; it starts nothing yet.
class MainMenuGameStartManagerTorvik {
 public:
  static void CampaignModePressed() {}
};
