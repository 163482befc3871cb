#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
}  // namespace engine

// The sound of one star struck on the campaign result panel, called by its animation.
class StrikeSound : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> StarStrikeSound;

  void StrikeSoundForStar();
  const engine::MethodTable* Methods() const override;
};
