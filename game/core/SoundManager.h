#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

// Pickup, inventory and click sounds bound in the scene.
class SoundManager : public engine::Component {
 public:
  std::shared_ptr<engine::AudioClip> pickupSound, inventoryOpenSound, clickSound;
  engine::Ref<engine::AudioSource> source;

  void Start() override;
  void Pickup();
  void InventoryOpen();
  void Click();

  const engine::MethodTable* Methods() const override;
};
