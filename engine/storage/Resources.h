#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A shipped text or binary resource.
struct TextAsset {
  std::string name;
  std::string text;
  std::vector<std::uint8_t> bytes() const { return {text.begin(), text.end()}; }
};

// The game's shipped resources, from "resources/" under the data root. A name has no
// extension: "Data/DefaultButtonPosition" finds "Data/DefaultButtonPosition.bytes", ".json",
// ".txt" or the bare name. Names that climb out of the folder are refused.
class Resources {
 public:
  static std::optional<TextAsset> Load(std::string_view name);
  static std::string Folder();
};

}  // namespace engine
