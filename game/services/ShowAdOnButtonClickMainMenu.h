#pragma once

#include <string_view>

#include "engine/core/Component.h"

// The main menu's ad-before-game switch. Only the switch and its stored key so far; the ad
// itself comes with the ads.
class ShowAdOnButtonClickMainMenu : public engine::Component {
 public:
  static constexpr std::string_view IsThisVeryFirstGame = "isthisveryfirstgame";
  // True when the process starts; a watched video clears it, the match start sets it again.
  static bool ShowAdBeforeGameStart;
};
