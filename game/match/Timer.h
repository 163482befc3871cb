#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The match clock.
class Timer : public engine::Component {
 public:
  static engine::Ref<Timer> Instance;
  static Timer* GetInstance();

  // Remaining time; after the main time has run out they read 0 and -1.
  int _second = 0;
  int _minute = 0;

  int GetRemainingTimeInSeconds() const { return _second + 60 * _minute; }
};
