#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/navigation/NavBox.h"
#include "engine/navigation/NavMeshBuildSettings.h"

namespace engine {

// A navigation mesh baked ahead of time: one Detour tile in a file stamped with what it was
// baked from, so a map loads its mesh without baking it.
//
// Layout (little-endian, as every target is): "NAVT", the format version (u32), the digest of
// the bake's input (u64, see InputDigest), the tile's length (u64) and its checksum (u64), then
// the tile. Detour trusts a tile and reads wherever its counts point, so a file is given to it
// only when every stamp matches and the tile's own counts and indices fit inside it.
class NavMeshFile {
 public:
  static constexpr std::uint32_t kFormatVersion = 1;
  static constexpr std::size_t kHeaderSize = 32;

  // What the tile depends on: the format version, the agent's sizes (not its name or id) and
  // every box, in order.
  static std::uint64_t InputDigest(const NavMeshBuildSettings& agent,
                                   const std::vector<NavBox>& ground,
                                   const std::vector<NavBox>& obstacles);
  // 64-bit FNV-1a of the bytes.
  static std::uint64_t Checksum(std::span<const std::uint8_t> bytes);

  // The file's bytes for a tile baked from the input of `digest`.
  static std::vector<std::uint8_t> Encode(std::uint64_t digest, std::span<const std::uint8_t> tile);
  // The tile of a file's bytes when the file is whole and baked from the input of `digest`;
  // otherwise empty, with `why` saying what did not match.
  static std::vector<std::uint8_t> Decode(std::span<const std::uint8_t> bytes, std::uint64_t digest,
                                          std::string& why);
  // Whether Detour may take `tile`: a single ground-only tile whose parts all lie inside it,
  // whose polygons, detail triangles and bounding-volume nodes point only at what it has, whose
  // coordinates are finite and in reach, and whose every polygon has a detail triangle and an
  // outline edge (Detour's nearest-point searches assume both).
  static bool TileIsWhole(std::span<const std::uint8_t> tile);

  // Decode of the file at `path`; "missing" when it cannot be read.
  static std::vector<std::uint8_t> Read(const std::string& path, std::uint64_t digest,
                                        std::string& why);
  // Writes the file atomically, making its folder; false when it could not be written.
  static bool Write(const std::string& path, std::uint64_t digest,
                    std::span<const std::uint8_t> tile);
};

}  // namespace engine
