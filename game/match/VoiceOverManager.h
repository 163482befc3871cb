#pragma once

#include <memory>
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
namespace engine {
class AudioClip;
class AudioSource;
}

// The announcer.
class VoiceOverManager : public engine::Component {
 public:
  static engine::Ref<VoiceOverManager> Instance;
  static VoiceOverManager* GetInstance();

  std::shared_ptr<engine::AudioClip> HelpMeClip;
  void PlayVoiceOverSound(int /*voiceId*/) {}

  engine::Ref<engine::AudioSource> WarBackGround;
  // How many times the clock started the warning (state only until the announcer speaks).
  int YouMayRunOutOfTimeStarts = 0;
  engine::Coroutine PlayYouMayRunOutOfTime();
};
