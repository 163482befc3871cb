#pragma once

#include "engine/core/Component.h"

namespace engine {

// The ears of the scene. `pause` holds every source's playback where it is (sources flagged
// `ignoreListenerPause` go on); `volume` is the master volume. Reset with the process statics.
class AudioListener : public Component {
 public:
  static float volume;
  static bool pause;

  static void ResetStatics() {
    volume = 1.f;
    pause = false;
  }
};

}  // namespace engine
