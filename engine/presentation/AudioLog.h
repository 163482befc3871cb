#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What the player would have heard: every sound started, in order. Tests and the `fps` program
// read it. Reset with the process statics.
class AudioLog {
 public:
  enum class Kind { Play, OneShot, AtPoint };
  struct Entry {
    Kind kind;
    std::string clip;
    std::string source;  // the source's object name
    float time;          // game seconds
    float realtime;      // unscaled seconds
    float volume;        // the source's volume, times the one-shot's scale
    float pitch;
    bool loop;
    bool mute;
  };

  // The names are copied into entries kept from earlier plays, so a sound played mid-match
  // takes nothing from the heap.
  static void Add(Kind kind, std::string_view clip, std::string_view source, float time,
                  float realtime, float volume, float pitch, bool loop, bool mute);
  static const std::vector<Entry>& Entries();
  // Entries of one clip, in order.
  static std::vector<Entry> OfClip(std::string_view clip);
  static int CountOf(std::string_view clip);
  static void Clear();

  static constexpr std::size_t kKeep = 10000;
  // Room each kept entry's names start with.
  static constexpr std::size_t kNameRoom = 47;
};

}  // namespace engine
