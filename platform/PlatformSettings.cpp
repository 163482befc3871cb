/*
 * Reads settings.json once, on the first Get, and answers later lookups from the parsed object
 * kept in memory. Reload or a process reset empties that cache, so the next Get goes back to disk.
 */
#include "platform/PlatformSettings.h"

#include <optional>

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/BoundedJson.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessStatics.h"
#include "engine/storage/Application.h"
#include "engine/storage/AtomicFile.h"

namespace platform {

namespace {
std::optional<nlohmann::json>& cache() {
  static std::optional<nlohmann::json> c;
  return c;
}
const bool registered = engine::ProcessStatics::Register([] { cache().reset(); });

const nlohmann::json& Loaded() {
  auto& c = cache();
  if (c) return *c;
  // Set before the read, so a missing or malformed file is remembered as an empty object and not
  // tried again until the cache is reset.
  c = nlohmann::json::object();
  std::string path = engine::Application::dataRoot() + "/settings.json";
  if (auto text = engine::AtomicFile::ReadText(path)) {
    try {
      auto j = engine::ParseBoundedJson(*text);
      if (!j) throw std::runtime_error("not valid JSON");
      if (j->is_object()) c = std::move(*j);
    } catch (const std::exception&) {
      // The values are secrets: name the file, never its content.
      engine::Log::Error("settings.json is not valid JSON; service keys are empty");
    }
  }
  return *c;
}
}  // namespace

std::string PlatformSettings::Get(std::string_view name) {
  const auto& j = Loaded();
  auto it = j.find(std::string(name));
  // A number such as 5 counts as absent: values are not converted to text.
  if (it == j.end() || !it->is_string()) return {};
  return it->get<std::string>();
}

void PlatformSettings::Reload() {
  cache().reset();
}

}  // namespace platform
