#include "PlayReport.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/presentation/AudioLog.h"
#include "engine/ui/UiDump.h"

bool PlayReport::AnnouncedSound(std::string_view clip, std::string_view source) {
  return source.find("VoiceOver") != std::string_view::npos ||
         source.find("Timer") != std::string_view::npos ||
         clip.find("Tick") != std::string_view::npos;
}

std::uint64_t PlayReport::Hash(std::string_view text) {
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

PlayReport::PlayReport(std::FILE* out, float sampleSeconds)
    : out_(out), sampleSeconds_(sampleSeconds) {}

void PlayReport::Observe() {
  ReadAudio();
  // On the real clock: a guide panel that holds the game (time scale 0) is read too.
  if (engine::Time::unscaledTime + 1e-4f < nextSample_) return;
  nextSample_ = engine::Time::unscaledTime + sampleSeconds_;
  ReadUi();
}

void PlayReport::Flush() {
  ReadAudio();
  ReadUi();
}

void PlayReport::Say(std::string_view line) {
  Stamp();
  std::fprintf(out_, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void PlayReport::Stamp() {
  const float t = engine::Time::time;
  const int minutes = static_cast<int>(t / 60.f);
  std::fprintf(out_, "[%02d:%04.1f] ", minutes, static_cast<double>(t - 60.f * minutes));
}

void PlayReport::ReadUi() {
  // Only what a player reads or meets changes the report: screens and texts. Buttons, sliders
  // and fill levels change too often or say nothing on their own.
  const int next = 1 - latest_;
  std::string& dump = dumps_[next];
  dump.clear();
  engine::UiDump::Append(dump, true);
  if (dump == dumps_[latest_] && !dump.empty()) return;
  lines_.clear();
  for (std::size_t at = 0; at < dump.size();) {
    std::size_t end = dump.find('\n', at);
    if (end == std::string::npos) end = dump.size();
    const std::string_view line(dump.data() + at, end - at);
    at = end + 1;
    if (line.empty()) continue;
    lines_.push_back(line);
    if (!std::binary_search(shown_.begin(), shown_.end(), line)) {
      Stamp();
      std::fprintf(out_, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
  }
  // The lines point into this read's dump, which stays as it is until the read after next.
  shown_.swap(lines_);
  std::sort(shown_.begin(), shown_.end());
  latest_ = next;
}

void PlayReport::ReadAudio() {
  const auto& entries = engine::AudioLog::Entries();
  // The log drops its oldest half when full; what was seen moved down with it.
  if (entries.size() < audioSeen_)
    audioSeen_ =
        audioSeen_ > engine::AudioLog::kKeep / 2 ? audioSeen_ - engine::AudioLog::kKeep / 2 : 0;
  for (; audioSeen_ < entries.size(); ++audioSeen_) {
    const auto& e = entries[audioSeen_];
    if (soundFilter_ && !soundFilter_(e.clip, e.source)) continue;
    Stamp();
    std::fprintf(out_, "Sound %s (%s)\n", e.clip.c_str(), e.source.c_str());
  }
}
