#pragma once

#include <string>
#include <string_view>
#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The kill feed.
class WhoKillsWhomDisplay : public engine::Component {
 public:
  static engine::Ref<WhoKillsWhomDisplay> Instance;
  static WhoKillsWhomDisplay* GetInstance();

  void ShowStats(const std::string& /*killer*/, const std::string& /*victim*/,
                 bool /*victimIsOpponent*/, std::string_view /*gunKey*/) {}
};
