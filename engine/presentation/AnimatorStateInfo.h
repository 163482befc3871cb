#pragma once

#include <string>
#include <string_view>

namespace engine {

// What a layer of an animator is playing. `normalizedTime` counts passes: 0.5 is half way
// through the first pass, 2.25 a quarter into the third pass of a looping state; a state that
// does not loop holds its last pose past 1 while its time goes on.
struct AnimatorStateInfo {
  std::string name;
  std::string layerName;
  std::string tag;
  int shortNameHash = 0;
  int fullPathHash = 0;
  float normalizedTime = 0.f;
  float length = 0.f;
  float speed = 1.f;
  bool loop = false;

  // Matches the state's name or its "Layer.Name" path; never matches when nothing plays.
  bool IsName(std::string_view n) const {
    return !name.empty() && (n == name || n == layerName + "." + name);
  }
  bool IsTag(std::string_view t) const { return !name.empty() && t == tag; }
};

}  // namespace engine
