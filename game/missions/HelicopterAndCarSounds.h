#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
}

// The map's vehicle sounds. The match end asks them to stop; they are left to play out.
class HelicopterAndCarSounds : public engine::Component {
 public:
  static engine::Ref<HelicopterAndCarSounds> Instance;
  static HelicopterAndCarSounds* GetInstance();

  std::vector<engine::Ref<engine::AudioSource>> AllSources;
  void DisableAudioAfterGameFinished() {}
};
