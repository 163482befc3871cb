#pragma once

#include <memory>
#include <string_view>

namespace engine {
class AudioClip;
}

// The game's recordings by name, with their lengths from data/audio.json. A clip the file does
// not list is reported and lasts 1 s.
class SoundClips {
 public:
  static std::shared_ptr<engine::AudioClip> Get(std::string_view name);
};
