#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The kill feed. Until its panel is drawn it keeps the lines it is given, for the headless
// player to print.
class WhoKillsWhomDisplay : public engine::Component {
 public:
  struct Line {
    std::string killer, victim;
    bool victimIsOpponent = false;
    std::string gunKey;
  };
  static engine::Ref<WhoKillsWhomDisplay> Instance;
  static WhoKillsWhomDisplay* GetInstance();

  std::vector<Line> Lines;

  void ShowStats(const std::string& killer, const std::string& victim, bool victimIsOpponent,
                 std::string_view gunKey) {
    Lines.push_back({killer, victim, victimIsOpponent, std::string(gunKey)});
  }
};
