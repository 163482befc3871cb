#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/presentation/Color.h"

class WhoKillsWhomManager;

// The kill feed: a fixed set of lines reused in turn, the oldest first, the newest drawn last.
class WhoKillsWhomDisplay : public engine::Component {
 public:
  // Every line the feed was given this match, in order, for the headless player's report.
  struct Line {
    std::string killer, victim;
    bool victimIsOpponent = false;
    std::string gunKey;
  };
  static engine::Ref<WhoKillsWhomDisplay> Instance;
  static WhoKillsWhomDisplay* GetInstance();

  std::vector<engine::Ref<WhoKillsWhomManager>> Panels;
  engine::Color RedColor{1.f, 0.f, 0.f, 1.f};
  engine::Color BlueColor{0.f, 0.f, 1.f, 1.f};
  std::vector<Line> Lines;

  void Awake() override;

  // The gun key is not shown.
  void ShowStats(const std::string& killer, const std::string& DeadMan, bool isOpponentDead,
                 std::string_view gun);
};
