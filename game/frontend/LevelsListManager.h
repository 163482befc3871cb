#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class LevelDetailsForCampaign;

// The campaign level table, kept for the whole run: position = level number - 1. Filled once
// from its object's children, each carrying one level's record, in level order.
class LevelsListManager : public engine::Component {
 public:
  // Before the screens and the match code that read the table.
  static constexpr int kExecutionOrder = -100;

  static engine::Ref<LevelsListManager> Instance;
  static LevelsListManager* GetInstance();

  std::vector<engine::Ref<LevelDetailsForCampaign>> LevelsList;

  void Awake() override;
  void Start() override;

  // The record of level `number`; null when the table has none.
  LevelDetailsForCampaign* LevelAt(int number) const;

 private:
  void Fill();
  bool _filled = false;
};
