#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/presentation/Color.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// One line of the kill feed: who killed whom on a background of the dead soldier's side; it
// hides itself 4 s after its last use.
class WhoKillsWhomManager : public engine::Component {
 public:
  static constexpr float kShowSeconds = 4.f;
  static constexpr std::uint8_t kBackgroundAlpha = 150;

  engine::Ref<engine::Text> Killer, DeadSoldier;
  engine::Ref<engine::Image> GunsImage;
  float DisplayTime = kShowSeconds;
  engine::Ref<engine::Image> BGImage;
  engine::Color32 RedColor{255, 0, 0, 255};
  engine::Color32 BlueColor{0, 0, 255, 255};
  engine::CoroutineHandle _closingCoroutene;

  void DisplayKillsStats(const std::string& killer, const std::string& deadSoldier,
                         bool isOpponentDead);
  engine::Coroutine SetFalse();
};
