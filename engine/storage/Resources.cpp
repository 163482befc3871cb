/*
 * Builds a path from a resource name and returns the first candidate that reads, or nothing.
 */
#include "engine/storage/Resources.h"

#include "engine/core/Log.h"
#include "engine/storage/Application.h"
#include "engine/storage/AtomicFile.h"

namespace engine {

std::string Resources::Folder() {
  return Application::dataRoot() + "/resources";
}

std::optional<TextAsset> Resources::Load(std::string_view name) {
  std::string n(name);
  if (n.empty() || n.front() == '/' || n.find("..") != std::string::npos) {
    Log::Warning("Resources: refused name '" + n + "'");
    return std::nullopt;
  }
  // Order decides between files that share a name: "a.bytes" wins over "a.json", and the bare name
  // comes last.
  for (const char* ext : {".bytes", ".json", ".txt", ""}) {
    if (auto text = AtomicFile::ReadText(Folder() + "/" + n + ext))
      return TextAsset{n, std::move(*text)};
  }
  return std::nullopt;
}

}  // namespace engine
