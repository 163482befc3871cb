#include "engine/navigation/NavMeshFile.h"

#include <DetourNavMesh.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/navigation/NavMeshBuilder.h"
#include "engine/storage/AtomicFile.h"

namespace engine {

namespace {
constexpr char kMagic[4] = {'N', 'A', 'V', 'T'};
// Far beyond any map: keeps the size arithmetic below from overflowing on a forged count.
constexpr int kMaxCount = 1 << 24;
// A map's mesh is well under a megabyte; a larger file is not read into memory at all.
constexpr std::uintmax_t kMaxFileBytes = 64u << 20;
// Far beyond any map, and small enough that squared distances stay finite.
constexpr float kMaxCoordinate = 1e6f;

template <class T>
void Put(std::vector<std::uint8_t>& out, const T& value) {
  const auto* p = reinterpret_cast<const std::uint8_t*>(&value);
  out.insert(out.end(), p, p + sizeof(value));
}

template <class T>
T Get(std::span<const std::uint8_t> bytes, std::size_t at) {
  T value;
  std::memcpy(&value, bytes.data() + at, sizeof(value));
  return value;
}

std::uint64_t Align4(std::uint64_t n) {
  return (n + 3) & ~std::uint64_t{3};
}

bool Finite(const float* v, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i)
    if (!std::isfinite(v[i])) return false;
  return true;
}

// The `count` coordinates from `at` are all within reach: Detour squares distances between
// them, which must stay finite for its nearest-edge search to find an edge at all.
bool InReach(std::span<const std::uint8_t> tile, std::uint64_t at, std::uint64_t count) {
  for (std::uint64_t i = 0; i < count; ++i)
    if (!(std::fabs(Get<float>(tile, at + i * sizeof(float))) <= kMaxCoordinate)) return false;
  return true;
}

// The parts of a tile in Detour's order, with each one's offset.
struct Layout {
  std::uint64_t verts, polys, links, detailMeshes, detailVerts, detailTris, bvTree, offMesh, end;
};

Layout LayoutOf(const dtMeshHeader& h) {
  Layout l{};
  l.verts = Align4(sizeof(dtMeshHeader));
  l.polys = l.verts + Align4(sizeof(float) * 3 * static_cast<std::uint64_t>(h.vertCount));
  l.links = l.polys + Align4(sizeof(dtPoly) * static_cast<std::uint64_t>(h.polyCount));
  l.detailMeshes = l.links + Align4(sizeof(dtLink) * static_cast<std::uint64_t>(h.maxLinkCount));
  l.detailVerts =
      l.detailMeshes + Align4(sizeof(dtPolyDetail) * static_cast<std::uint64_t>(h.detailMeshCount));
  l.detailTris =
      l.detailVerts + Align4(sizeof(float) * 3 * static_cast<std::uint64_t>(h.detailVertCount));
  l.bvTree = l.detailTris + Align4(4 * static_cast<std::uint64_t>(h.detailTriCount));
  l.offMesh = l.bvTree + Align4(sizeof(dtBVNode) * static_cast<std::uint64_t>(h.bvNodeCount));
  l.end = l.offMesh +
          Align4(sizeof(dtOffMeshConnection) * static_cast<std::uint64_t>(h.offMeshConCount));
  return l;
}

// Detour divides by the tile's width and depth to find it, and turns positions inside the
// bounds into 16-bit grid steps: the bounds must have a width and depth and fit that grid, or
// the conversions overflow.
bool BoundsQuantize(const dtMeshHeader& h) {
  if (!(h.bmin[0] < h.bmax[0]) || !(h.bmin[2] < h.bmax[2])) return false;
  for (int i = 0; i < 3; ++i)
    if (!(h.bmin[i] <= h.bmax[i]) || !(std::fabs(h.bmin[i]) <= kMaxCoordinate) ||
        !(std::fabs(h.bmax[i]) <= kMaxCoordinate) ||
        !((h.bmax[i] - h.bmin[i]) * h.bvQuantFactor < 65535.f))
      return false;
  return true;
}

bool CountsFit(const dtMeshHeader& h) {
  for (int n : {h.polyCount, h.vertCount, h.maxLinkCount, h.detailMeshCount, h.detailVertCount,
                h.detailTriCount, h.bvNodeCount, h.offMeshConCount})
    if (n < 0 || n > kMaxCount) return false;
  // The baker makes one ground tile at the grid's origin, with a detail mesh per polygon.
  return h.magic == DT_NAVMESH_MAGIC && h.version == DT_NAVMESH_VERSION && h.x == 0 && h.y == 0 &&
         h.layer == 0 && h.polyCount > 0 && h.offMeshConCount == 0 &&
         h.offMeshBase == h.polyCount && h.detailMeshCount == h.polyCount &&
         Finite(&h.walkableHeight, 1) && Finite(&h.walkableRadius, 1) &&
         Finite(&h.walkableClimb, 1) && Finite(h.bmin, 3) && Finite(h.bmax, 3) &&
         Finite(&h.bvQuantFactor, 1) && h.bvQuantFactor > 0.f && BoundsQuantize(h);
}
}  // namespace

std::uint64_t NavMeshFile::Checksum(std::span<const std::uint8_t> bytes) {
  std::uint64_t h = 14695981039346656037ull;
  for (std::uint8_t b : bytes) {
    h ^= b;
    h *= 1099511628211ull;
  }
  return h;
}

std::uint64_t NavMeshFile::InputDigest(const NavMeshBuildSettings& agent,
                                       const std::vector<NavBox>& ground,
                                       const std::vector<NavBox>& obstacles) {
  std::vector<std::uint8_t> input;
  Put(input, kFormatVersion);
  std::string key = NavMeshBuilder::InputKey(agent, ground, obstacles);
  input.insert(input.end(), key.begin(), key.end());
  return Checksum(input);
}

std::vector<std::uint8_t> NavMeshFile::Encode(std::uint64_t digest,
                                              std::span<const std::uint8_t> tile) {
  std::vector<std::uint8_t> out(std::begin(kMagic), std::end(kMagic));
  out.reserve(kHeaderSize + tile.size());
  Put(out, kFormatVersion);
  Put(out, digest);
  Put(out, static_cast<std::uint64_t>(tile.size()));
  Put(out, Checksum(tile));
  out.insert(out.end(), tile.begin(), tile.end());
  return out;
}

std::vector<std::uint8_t> NavMeshFile::Decode(std::span<const std::uint8_t> bytes,
                                              std::uint64_t digest, std::string& why) {
  if (bytes.size() < kHeaderSize || std::memcmp(bytes.data(), kMagic, sizeof(kMagic)) != 0) {
    why = "not a navigation mesh file";
    return {};
  }
  if (Get<std::uint32_t>(bytes, 4) != kFormatVersion) {
    why = "another format version";
    return {};
  }
  if (Get<std::uint64_t>(bytes, 8) != digest) {
    why = "baked from other map data";
    return {};
  }
  std::span<const std::uint8_t> tile = bytes.subspan(kHeaderSize);
  if (Get<std::uint64_t>(bytes, 16) != tile.size()) {
    why = "truncated";
    return {};
  }
  if (Get<std::uint64_t>(bytes, 24) != Checksum(tile)) {
    why = "damaged";
    return {};
  }
  if (!TileIsWhole(tile)) {
    why = "the mesh does not hold together";
    return {};
  }
  return {tile.begin(), tile.end()};
}

bool NavMeshFile::TileIsWhole(std::span<const std::uint8_t> tile) {
  if (tile.size() < sizeof(dtMeshHeader)) return false;
  // Copied out, as the parts are below: a file's bytes carry no alignment.
  const auto h = Get<dtMeshHeader>(tile, 0);
  if (!CountsFit(h)) return false;
  const Layout l = LayoutOf(h);
  if (l.end != tile.size()) return false;

  if (!InReach(tile, l.verts, 3 * static_cast<std::uint64_t>(h.vertCount)) ||
      !InReach(tile, l.detailVerts, 3 * static_cast<std::uint64_t>(h.detailVertCount)))
    return false;

  for (int i = 0; i < h.polyCount; ++i) {
    const auto poly = Get<dtPoly>(tile, l.polys + sizeof(dtPoly) * static_cast<std::size_t>(i));
    if (poly.vertCount < 3 || poly.vertCount > DT_VERTS_PER_POLYGON ||
        poly.getType() != DT_POLYTYPE_GROUND)
      return false;
    for (int j = 0; j < poly.vertCount; ++j) {
      if (poly.verts[j] >= h.vertCount) return false;
      unsigned short nei = poly.neis[j];
      if (nei != 0 && !(nei & DT_EXT_LINK) && nei > h.polyCount) return false;
    }
    const auto detail = Get<dtPolyDetail>(
        tile, l.detailMeshes + sizeof(dtPolyDetail) * static_cast<std::size_t>(i));
    if (std::uint64_t{detail.vertBase} + detail.vertCount >
            static_cast<std::uint64_t>(h.detailVertCount) ||
        std::uint64_t{detail.triBase} + detail.triCount >
            static_cast<std::uint64_t>(h.detailTriCount) ||
        detail.triCount == 0)  // Detour's height search needs a triangle to fall back on
      return false;
    // Detour's search for the nearest point on a polygon's outline needs an outline edge.
    bool outline = false;
    for (unsigned t = 0; t < detail.triCount; ++t) {
      const std::uint8_t* tri = tile.data() + l.detailTris + 4 * (std::size_t{detail.triBase} + t);
      for (int k = 0; k < 3; ++k) {
        if (tri[k] >= poly.vertCount + detail.vertCount) return false;
        outline = outline || (dtGetDetailTriEdgeFlags(tri[3], k) & DT_DETAIL_EDGE_BOUNDARY) != 0;
      }
    }
    if (!outline) return false;
  }
  for (int i = 0; i < h.bvNodeCount; ++i) {
    const auto node =
        Get<dtBVNode>(tile, l.bvTree + sizeof(dtBVNode) * static_cast<std::size_t>(i));
    // A leaf names a polygon; any other node holds how far to skip past its children.
    if (node.i >= h.polyCount || node.i == INT_MIN) return false;
  }
  return true;
}

std::vector<std::uint8_t> NavMeshFile::Read(const std::string& path, std::uint64_t digest,
                                            std::string& why) {
  // Read in one go: the file is a map's whole mesh, read at every map load.
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  std::ifstream in(path, std::ios::binary);
  if (ec || !in) {
    why = "missing";
    return {};
  }
  if (size > kMaxFileBytes) {
    why = "too large";
    return {};
  }
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
    why = "unreadable";
    return {};
  }
  return Decode(bytes, digest, why);
}

bool NavMeshFile::Write(const std::string& path, std::uint64_t digest,
                        std::span<const std::uint8_t> tile) {
  return AtomicFile::EnsureParent(path) && AtomicFile::Write(path, Encode(digest, tile));
}

}  // namespace engine
