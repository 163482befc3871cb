#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Sums of saved counts stop at the limits of their type instead of wrapping: a count that
// overflowed would turn a player's stock or totals into nonsense (and signed overflow is
// undefined behaviour).
namespace SaturatingMath {

inline std::int32_t Add(std::int32_t a, std::int64_t b) {
  std::int64_t sum =
      static_cast<std::int64_t>(a) + std::clamp<std::int64_t>(b, INT32_MIN, INT32_MAX);
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
}

inline std::uint32_t Add(std::uint32_t a, std::int64_t b) {
  std::int64_t sum =
      static_cast<std::int64_t>(a) + std::clamp<std::int64_t>(b, INT32_MIN, UINT32_MAX);
  return static_cast<std::uint32_t>(std::clamp<std::int64_t>(sum, 0, UINT32_MAX));
}

}  // namespace SaturatingMath
