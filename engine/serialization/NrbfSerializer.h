#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/serialization/NrbfDecoder.h"
#include "engine/serialization/NrbfEncoder.h"
#include "engine/serialization/NrbfReader.h"

namespace engine::serialization {

// Whole-message entry points. The root is a class record (see NrbfSchema.h for how a type
// declares its schema).
class NrbfSerializer {
 public:
  // Throws std::length_error when a count does not fit the format.
  template <class T>
  static std::vector<std::uint8_t> Serialize(const T& root, const NrbfNames& names) {
    return NrbfEncoder(names).Encode(root);
  }

  // Reads one message holding a T. On failure `out` is left as it was and `error` (when
  // given) says why.
  template <class T>
  static bool Deserialize(std::span<const std::uint8_t> bytes, const NrbfNames& names, T& out,
                          std::string* error = nullptr) {
    auto graph = NrbfReader::Read(bytes, error);
    if (!graph) return false;
    T result{};
    NrbfDecoder decoder(*graph, names);
    if (!decoder.Decode(result)) {
      if (error) *error = decoder.error();
      return false;
    }
    out = std::move(result);
    return true;
  }
};

}  // namespace engine::serialization
