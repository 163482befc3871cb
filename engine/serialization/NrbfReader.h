#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/serialization/NrbfGraph.h"

namespace engine::serialization {

// Parses one MS-NRBF message into a graph. It reads record structure only and never creates
// a type by name; the schema later checks names and shapes against what the caller expects.
// Every length is bounded by the bytes left and by NrbfLimits, nesting is bounded, member
// references are resolved in a fix-up pass once the message end is reached, and any
// unexpected byte gives nullopt with a reason. Bytes after the message end are ignored.
class NrbfReader {
 public:
  static std::optional<NrbfGraph> Read(std::span<const std::uint8_t> bytes,
                                       std::string* error = nullptr);
};

}  // namespace engine::serialization
