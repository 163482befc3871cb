#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// How deep a JSON document read from outside the game (a downloaded or stored file) may nest.
// The game's own files nest a handful of levels; copying or walking a document is recursive,
// so a hostile depth would overflow the stack.
inline constexpr int kMaxJsonDepth = 64;

// The document, or nothing when the text is not JSON or nests deeper than `maxDepth` (a failed
// read, never a stack overflow). Never throws.
std::optional<nlohmann::json> ParseBoundedJson(std::string_view text, int maxDepth = kMaxJsonDepth);

// True when no array or object in `text` nests deeper than `maxDepth` (strings are skipped).
bool JsonDepthWithin(std::string_view text, int maxDepth);

}  // namespace engine
