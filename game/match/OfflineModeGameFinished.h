#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}  // namespace engine

// A campaign success ending kept for the offline build; nothing in the game calls it.
class OfflineModeGameFinished : public engine::Component {
 public:
  static engine::Ref<OfflineModeGameFinished> Instance;
  static OfflineModeGameFinished* GetInstance();

  engine::Ref<engine::GameObject> PlayerObject;

  void GameFinished();
  void UpdateStats() {}
};
