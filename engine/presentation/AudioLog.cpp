#include "engine/presentation/AudioLog.h"

#include "engine/core/ProcessStatics.h"

namespace engine {

namespace {
std::vector<AudioLog::Entry>& entries() {
  static std::vector<AudioLog::Entry> e;
  return e;
}
const bool registered = ProcessStatics::Register([] { entries().clear(); });
}  // namespace

void AudioLog::Add(Entry entry) {
  (void)registered;
  auto& e = entries();
  // Room for the whole log at once, so a sound played mid-match never grows it on the heap.
  if (e.capacity() < kKeep) e.reserve(kKeep);
  // A long autopilot run must not grow without bound: drop the oldest half.
  if (e.size() >= kKeep) e.erase(e.begin(), e.begin() + static_cast<long>(kKeep / 2));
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
  entries().clear();
}

}  // namespace engine
