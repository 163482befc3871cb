#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// An offline-mode manager whose kill count nothing reads.
class OfflineModeGameManager : public engine::Component {
 public:
  static engine::Ref<OfflineModeGameManager> Instance;
  static OfflineModeGameManager* GetInstance();

  int TotalKills = 0;
};
