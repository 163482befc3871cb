#pragma once

#include <string>

#include "engine/core/Component.h"

// A loading screen's tip label: shows the next tip of the coming match's kind.
class TipsMessageGetter : public engine::Component {
 public:
  // Only the match loading screen moves the tables on; other labels repeat its next tip.
  bool IsGameComponentsScene = false;

  void OnEnable() override;

  // The mode whose tips the coming match shows.
  static std::string ModeForTips();
};
