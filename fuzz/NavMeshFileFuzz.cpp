// A navigation mesh baked ahead of time ("navmeshes/*.navmesh" in the data folder), as the map
// scene reads it at load: any content is either refused or gives a tile Detour takes and can
// search without reading outside it. Each input is read twice: as a whole file (stamped with
// whatever digest it claims, so only its checksum and tile stand between it and Detour), and
// as the tile alone under fresh stamps, as a file made to pass every stamp would carry it.
#include <DetourAlloc.h>

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshFile.h"

using engine::NavMeshFile;

namespace {
void Search(const std::vector<std::uint8_t>& tile) {
  if (tile.empty()) return;
  auto* copy = static_cast<unsigned char*>(dtAlloc(static_cast<int>(tile.size()), DT_ALLOC_PERM));
  std::memcpy(copy, tile.data(), tile.size());
  auto mesh = engine::NavMeshData::Create(copy, static_cast<int>(tile.size()));
  if (!mesh) return;
  dtMeshHeader h;
  std::memcpy(&h, tile.data(), sizeof(h));
  const glm::vec3 lo(h.bmin[0], h.bmin[1], h.bmin[2]), hi(h.bmax[0], h.bmax[1], h.bmax[2]);
  const glm::vec3 reach = (hi - lo) * 0.5f + glm::vec3(1.f);
  dtPolyRef a = 0, b = 0;
  glm::vec3 pa, pb;
  if (!mesh->FindNearest(lo, reach, -1, a, pa) || !mesh->FindNearest(hi, reach, -1, b, pb)) return;
  std::vector<glm::vec3> corners;
  mesh->FindPath(a, pa, b, pb, -1, corners);
  mesh->MoveAlongSurface(a, pa, pb, -1);
  mesh->AreaMaskOf(b);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  std::uint64_t claimed = 0;
  if (size >= 16) std::memcpy(&claimed, data + 8, sizeof(claimed));
  std::string why;
  Search(NavMeshFile::Decode(bytes, claimed, why));

  const bool file = size >= NavMeshFile::kHeaderSize && std::memcmp(data, "NAVT", 4) == 0;
  const auto tile = file ? bytes.subspan(NavMeshFile::kHeaderSize) : bytes;
  Search(NavMeshFile::Decode(NavMeshFile::Encode(7, tile), 7, why));
  return 0;
}
