#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Prints what a player would see and hear as it changes: the texts and screens of the UI dump
// and the sounds worth announcing, each stamped with the game clock. Sampling the dump is the
// costly part, so it is read at most every `sampleSeconds` of real time, into storage kept from
// one read to the next.
class PlayReport {
 public:
  // Which sounds are printed (a filter on clip and source names); all when unset.
  using SoundFilter = std::function<bool(std::string_view clip, std::string_view source)>;

  explicit PlayReport(std::FILE* out, float sampleSeconds = 0.25f);
  void SetSoundFilter(SoundFilter filter) { soundFilter_ = std::move(filter); }
  // The sounds a run announces: the announcer, the match's sound manager and the clock; not
  // every shot and step.
  static bool AnnouncedSound(std::string_view clip, std::string_view source);
  // The 64-bit FNV-1a hash of a run's summary.
  static std::uint64_t Hash(std::string_view text);

  // Call after each frame.
  void Observe();
  // Forces a dump read now (a scene change, the end of the run).
  void Flush();
  // Prints one line of the driver's own, stamped like the rest.
  void Say(std::string_view line);

 private:
  void ReadUi();
  void ReadAudio();
  void Stamp();

  std::FILE* out_;
  float sampleSeconds_;
  float nextSample_ = 0.f;
  // The screens and texts of the last two reads (one is the latest), and the lines of the
  // latest sorted, to find what is new in the next.
  std::string dumps_[2];
  int latest_ = 0;
  std::vector<std::string_view> lines_;
  std::vector<std::string_view> shown_;
  std::size_t audioSeen_ = 0;
  SoundFilter soundFilter_;
};
