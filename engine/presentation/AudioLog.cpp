#include "engine/presentation/AudioLog.h"

#include "engine/core/ProcessStatics.h"

namespace engine {

namespace {
std::vector<AudioLog::Entry>& entries() {
  static std::vector<AudioLog::Entry> e;
  return e;
}
// Entries not in the log, with their names' room: the log and these together hold kKeep.
std::vector<AudioLog::Entry>& spare() {
  static std::vector<AudioLog::Entry> s;
  return s;
}

void MakeRoom() {
  auto& e = entries();
  if (e.capacity() >= AudioLog::kKeep) return;
  e.reserve(AudioLog::kKeep);
  auto& s = spare();
  s.reserve(AudioLog::kKeep);
  while (s.size() + e.size() < AudioLog::kKeep) {
    AudioLog::Entry& room = s.emplace_back();
    room.clip.reserve(AudioLog::kNameRoom);
    room.source.reserve(AudioLog::kNameRoom);
  }
}

// Hands the first `count` entries back to the spares, keeping the rest in order.
void Retire(std::size_t count) {
  auto& e = entries();
  auto& s = spare();
  for (std::size_t i = 0; i < count; ++i) s.push_back(std::move(e[i]));
  e.erase(e.begin(), e.begin() + static_cast<long>(count));
}

const bool registered = ProcessStatics::Register([] { Retire(entries().size()); });
}  // namespace

void AudioLog::Add(Kind kind, std::string_view clip, std::string_view source, float time,
                   float realtime, float volume, float pitch, bool loop, bool mute) {
  (void)registered;
  MakeRoom();
  auto& e = entries();
  // A long autopilot run must not grow without bound: drop the oldest half.
  if (e.size() >= kKeep) Retire(kKeep / 2);
  auto& s = spare();
  Entry entry;
  if (!s.empty()) {
    entry = std::move(s.back());
    s.pop_back();
  }
  entry.kind = kind;
  entry.clip.assign(clip);
  entry.source.assign(source);
  entry.time = time;
  entry.realtime = realtime;
  entry.volume = volume;
  entry.pitch = pitch;
  entry.loop = loop;
  entry.mute = mute;
  e.push_back(std::move(entry));
}

const std::vector<AudioLog::Entry>& AudioLog::Entries() {
  return entries();
}

std::vector<AudioLog::Entry> AudioLog::OfClip(std::string_view clip) {
  std::vector<Entry> out;
  for (const auto& e : entries())
    if (e.clip == clip) out.push_back(e);
  return out;
}

int AudioLog::CountOf(std::string_view clip) {
  int n = 0;
  for (const auto& e : entries())
    if (e.clip == clip) ++n;
  return n;
}

void AudioLog::Clear() {
  Retire(entries().size());
}

}  // namespace engine
