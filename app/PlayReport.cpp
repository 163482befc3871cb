#include "PlayReport.h"

#include <sstream>

#include "engine/core/Time.h"
#include "engine/presentation/AudioLog.h"
#include "engine/ui/UiDump.h"

namespace {
// Only what a player reads or meets changes the report: screens and texts. Buttons, sliders and
// fill levels change too often or say nothing on their own.
bool Reported(std::string_view line) {
  return line.starts_with("Canvas ") || line.starts_with("Text ");
}
}  // namespace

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
  std::unordered_set<std::string> now;
  std::istringstream dump(engine::UiDump::Text());
  for (std::string line; std::getline(dump, line);) {
    if (!Reported(line)) continue;
    if (!shown_.contains(line)) {
      Stamp();
      std::fprintf(out_, "%s\n", line.c_str());
    }
    now.insert(std::move(line));
  }
  shown_ = std::move(now);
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
