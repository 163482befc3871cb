#pragma once

#include <string_view>

#include "engine/core/Component.h"

// The main menu's ad-before-game switch.
class ShowAdOnButtonClickMainMenu : public engine::Component {
 public:
  static constexpr std::string_view IsThisVeryFirstGame = "isthisveryfirstgame";
  // True when the process starts; a watched video clears it, the match start sets it again.
  static bool ShowAdBeforeGameStart;

  // Stores "isthisveryfirstgame" = 1 when the flag, the remote switch and the stored 0 agree.
  void ShowAdBeforeGame();
  const engine::MethodTable* Methods() const override;
};
