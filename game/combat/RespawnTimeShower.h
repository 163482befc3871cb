#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

// The respawn countdown text; its parent object is the countdown panel.
class RespawnTimeShower : public engine::Component {
 public:
  static engine::Ref<RespawnTimeShower> Instance;
  static RespawnTimeShower* GetInstance();

  engine::Ref<engine::Text> RespawnText;

  void Start() override { Instance = this; }
  void PlayerDead(float totalTime);
  // " : " and the time left with one decimal.
  static std::string Countdown(float timeLeft);

 private:
  engine::Coroutine CountDown(float totalTime);
};
