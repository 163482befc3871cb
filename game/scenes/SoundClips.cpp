/*
 * Hands out one shared clip per name, reading its length on the first request and returning the
 * cached clip afterwards.
 */
#include "scenes/SoundClips.h"

#include <map>
#include <optional>
#include <string>

#include "core/EditorDataFile.h"
#include "engine/core/ProcessStatics.h"
#include "engine/presentation/AudioClip.h"

namespace {
struct Cache {
  std::optional<EditorDataFile> file;
  // The transparent comparison lets find take a string_view without building a string.
  std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>> clips;
};
Cache& TheCache() {
  static Cache cache;
  return cache;
}
// The reset drops the opened file too, so the next Get reads it again.
const bool registered = engine::ProcessStatics::Register([] { TheCache() = Cache{}; });
}  // namespace

std::shared_ptr<engine::AudioClip> SoundClips::Get(std::string_view name) {
  auto& cache = TheCache();
  if (auto it = cache.clips.find(name); it != cache.clips.end()) return it->second;
  if (!cache.file) cache.file.emplace("audio.json");
  const auto* clips = cache.file->Object(cache.file->root(), "", "clips");
  float length = clips ? cache.file->Float(*clips, "clips", name, 1.f, 0.01f, 3600.f) : 1.f;
  auto clip = engine::AudioClip::Create(std::string(name), length);
  cache.clips.emplace(std::string(name), clip);
  return clip;
}
