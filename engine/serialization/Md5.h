#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine::serialization {

// The MD5 message digest (RFC 1321). Used for checksums only, never for security.
class Md5 {
 public:
  static std::array<std::uint8_t, 16> Digest(std::string_view bytes);
  // The digest as 32 hexadecimal digits.
  static std::string Hex(std::string_view bytes, bool upperCase = false);
};

}  // namespace engine::serialization
