#pragma once

// The soldier model of the main menu. Only the call the intro story makes is declared so far.
class MainMenuSoldierVisible {
 public:
  static void MakeSoldierVisible(bool /*visible*/) {}
};
