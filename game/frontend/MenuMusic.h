#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"

namespace engine {
class AudioSource;
}

// The menu music: the audio source on the object of the persistent data singletons (the
// player-data and store-data singletons and the ad facade share one object and one source).
// Ducking has one owner, a component on that object: a second duck while one is running keeps
// the volume remembered by the first and restarts the timer, so the music always comes back to
// the player's volume.
class MenuMusic : public engine::Component {
 public:
  // The source, looked up through the store-data singleton, else the player-data singleton,
  // else the ad facade; null when none of them is there.
  static engine::AudioSource* Source();
  // Sets the music to `volume` for `seconds` game seconds, then back.
  static void Duck(float volume, float seconds);

  bool isDucking() const { return _ducking; }

 private:
  engine::Coroutine Restore(float seconds);
  float _restoreVolume = 1.f;
  bool _ducking = false;
  engine::CoroutineHandle _restore;
};
