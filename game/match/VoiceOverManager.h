#pragma once

#include <memory>
#include "engine/core/Component.h"
#include "engine/core/Object.h"
namespace engine {
class AudioClip;
}

// The announcer.
class VoiceOverManager : public engine::Component {
 public:
  static engine::Ref<VoiceOverManager> Instance;
  static VoiceOverManager* GetInstance();

  std::shared_ptr<engine::AudioClip> HelpMeClip;
  void PlayVoiceOverSound(int /*voiceId*/) {}
};
