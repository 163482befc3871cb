#pragma once

#include <memory>
#include <string>

namespace engine {

// A recording: only its name and length matter headless. Shared asset.
class AudioClip {
 public:
  AudioClip(std::string name_, float length_) : name(std::move(name_)), length(length_) {}
  static std::shared_ptr<AudioClip> Create(std::string name, float length) {
    return std::make_shared<AudioClip>(std::move(name), length);
  }

  std::string name;
  float length = 0.f;  // seconds
};

}  // namespace engine
