/*
 * Checks that a baked navigation tile can be kept in a file and that a file which does not fit is
 * never used. The fixture's boxes and agent settings are baked into a tile, stamped with a digest
 * of those same inputs, written out and handed to NavMesh::Build by path; the bake count then
 * tells whether the file was used or a bake took its place. The first test covers a good file, the
 * second a missing, damaged or stale one. The last breaks Detour records inside the tile and
 * stamps the result correctly, so that only the check of the tile's structure can refuse it.
 */
#include <DetourNavMesh.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshFile.h"
#include "engine/storage/AtomicFile.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

using Bytes = std::vector<std::uint8_t>;

// The tile with the record of type T at byte `at` changed in place.
template <class T>
Bytes Patched(Bytes tile, std::size_t at, const std::function<void(T&)>& change) {
  // Copied out and back because a byte offset in a vector gives no right to use the bytes as a T.
  // T must be trivially copyable and the whole record must lie inside the tile. The tile is taken
  // by value, so the caller's stays as it was.
  T record;
  std::memcpy(&record, tile.data() + at, sizeof(record));
  change(record);
  std::memcpy(tile.data() + at, &record, sizeof(record));
  return tile;
}

// A 40 x 40 yard with a wall across it. Built meshes are kept for the life of the program, so
// every input is made a hair apart from the last: each case meets its file, not a kept mesh.
class NavMeshFileTest : public testing_support::EngineFixture {
 public:  // the cases below make their files through it
  void SetUp() override {
    EngineFixture::SetUp();
    NextInput();
  }
  void NextInput() {
    // Shared by every test in the process, not reset by SetUp: the wall's centre is at x = 0.001
    // on the first call, 0.002 on the second, and so on. That is enough to change the input
    // without changing the route round the wall.
    static int made = 0;
    agent.agentTypeName = "File Agent";
    ground = {{{0.f, -0.5f, 0.f}, {40.f, 1.f, 40.f}}};
    wall = {{{0.001f * static_cast<float>(++made), 1.f, 0.f}, {2.f, 2.f, 20.f}}};
  }
  // Works from the inputs as they are now, so a digest or tile taken before NextInput no longer
  // belongs to the fixture.
  std::uint64_t Digest() const { return NavMeshFile::InputDigest(agent, ground, wall); }
  Bytes Tile() const { return NavMeshBuilder::Bake(agent, ground, wall); }
  std::string Path() const { return dataDir() + "/navmeshes/yard.navmesh"; }
  void Put(const Bytes& bytes) const {
    // A failed ASSERT here leaves only Put, not the test that called it; the test goes on with the
    // failure recorded.
    ASSERT_TRUE(AtomicFile::EnsureParent(Path()));
    ASSERT_TRUE(AtomicFile::Write(Path(), bytes));
  }
  int LinesNaming(const std::string& text) const {
    int n = 0;
    // Adds 0 or 1 for each line, so a line holding the text twice still counts once.
    for (const auto& line : Log::Lines()) n += line.text.find(text) != std::string::npos;
    return n;
  }
  bool CrossesTheWall() const {
    NavMeshPath path;
    // The straight way runs along z = 0 through the wall, which reaches from z = -10 to 10. A path
    // over open ground would have just its two ends, so more than two corners means it bends round
    // the wall.
    return NavMesh::CalculatePath({-10.f, 0.f, 0.f}, {10.f, 0.f, 0.f}, NavMesh::AllAreas, path) &&
           path.status == NavMeshPathStatus::PathComplete && path.corners.size() > 2;
  }

  NavMeshBuildSettings agent;
  std::vector<NavBox> ground, wall;
};

TEST_F(NavMeshFileTest, ABakedFileLoadsTheSameTileAsAFreshBakeWithoutBaking) {
  const Bytes tile = Tile();
  ASSERT_FALSE(tile.empty());
  ASSERT_TRUE(NavMeshFile::Write(Path(), Digest(), tile));
  std::string why;
  EXPECT_EQ(NavMeshFile::Read(Path(), Digest(), why), tile) << why;

  // Read after the test's own bake above, so any rise from here on would come from Build.
  const std::uint64_t bakes = NavMeshBuilder::BakeCount();
  Log::Clear();
  ASSERT_TRUE(NavMesh::Build(agent, ground, wall, Path()));
  EXPECT_EQ(NavMeshBuilder::BakeCount(), bakes);
  EXPECT_EQ(LinesNaming("navigation mesh"), 0);
  EXPECT_TRUE(CrossesTheWall());
}

// Whatever is wrong with the file, one line names it and the mesh is baked as without one.
TEST_F(NavMeshFileTest, AMissingDamagedOrStaleFileIsReportedOnceAndTheMeshIsBaked) {
  struct Case {
    const char* what;
    // A function rather than ready bytes: the file has to be made after NextInput, from that
    // case's own input. It is null for the missing file, where it is not called.
    std::function<Bytes(NavMeshFileTest&)> file;
    bool missing = false;
  };
  auto good = [](NavMeshFileTest& t) { return NavMeshFile::Encode(t.Digest(), t.Tile()); };
  // Returns a maker of files with one bit changed; the XOR guarantees that the byte differs
  // whatever it held. The makers capture by value because they outlive this call.
  auto flip = [good](std::size_t at) {
    return [good, at](NavMeshFileTest& t) {
      Bytes b = good(t);
      // Past the end means the last byte; SIZE_MAX / 2 the middle of the tile.
      std::size_t i = at == SIZE_MAX / 2 ? (NavMeshFile::kHeaderSize + b.size()) / 2
                      : at < b.size()    ? at
                                         : b.size() - 1;
      b[i] ^= 0x10;
      return b;
    };
  };
  // Keeps the first `keep` bytes, but always drops at least one: SIZE_MAX is past the end, so it
  // leaves the file one byte short.
  auto cut = [good](std::size_t keep) {
    return [good, keep](NavMeshFileTest& t) {
      Bytes b = good(t);
      // Erased rather than resized: a file is only ever cut short here.
      b.erase(b.begin() + static_cast<long>(keep < b.size() ? keep : b.size() - 1), b.end());
      return b;
    };
  };
  const std::size_t h = NavMeshFile::kHeaderSize;
  const std::vector<Case> cases = {
      {"no file", nullptr, true},
      {"empty", cut(0)},
      {"cut inside the stamps", cut(h - 1)},
      {"stamps only", cut(h)},
      {"cut inside the tile", cut(h + 100)},
      {"one byte short", cut(SIZE_MAX)},
      {"one byte more",
       [good](NavMeshFileTest& t) {
         Bytes b = good(t);
         b.push_back(0);
         return b;
       }},
      {"flipped magic", flip(0)},
      {"flipped version", flip(4)},
      {"flipped digest", flip(8)},
      {"flipped length", flip(16)},
      {"flipped checksum", flip(24)},
      {"flipped tile header", flip(h + 4)},
      {"flipped tile middle", flip(SIZE_MAX / 2)},
      {"flipped last byte", flip(SIZE_MAX)},
      {"another format version",
       [good](NavMeshFileTest& t) {
         Bytes b = good(t);
         // Unlike the flipped bit above, this is a version number that a later format could really
         // carry.
         b[4] = static_cast<std::uint8_t>(NavMeshFile::kFormatVersion + 1);
         return b;
       }},
      {"baked before the wall moved",
       [](NavMeshFileTest& t) {
         // Digest and tile agree with each other here, so the file is sound in itself; only
         // comparing its digest with the present input shows that it is stale.
         std::vector<NavBox> before = t.wall;
         before[0].center.z += 1.f;
         return NavMeshFile::Encode(NavMeshFile::InputDigest(t.agent, t.ground, before),
                                    NavMeshBuilder::Bake(t.agent, t.ground, before));
       }},
      {"baked for a wider agent",
       [](NavMeshFileTest& t) {
         // Same idea with the settings instead of the boxes: the agent's radius must be part of
         // the digest too.
         NavMeshBuildSettings wider = t.agent;
         wider.agentRadius = 0.8f;
         return NavMeshFile::Encode(NavMeshFile::InputDigest(wider, t.ground, t.wall),
                                    NavMeshBuilder::Bake(wider, t.ground, t.wall));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The input has to change before the file is made, since the file carries its digest. Without
    // a change, Build could answer from the mesh kept for the case before.
    NextInput();
    std::filesystem::remove(Path());
    if (!c.missing) Put(c.file(*this));
    // Baked before the count is read, so that the one bake expected below is Build's own.
    const Bytes fresh = Tile();
    const std::uint64_t bakes = NavMeshBuilder::BakeCount();
    Log::Clear();
    ASSERT_TRUE(NavMesh::Build(agent, ground, wall, Path()));
    EXPECT_EQ(LinesNaming(Path()), 1);
    EXPECT_TRUE(Log::Contains("baking it instead"));
    EXPECT_EQ(NavMeshBuilder::BakeCount(), bakes + 1);
    EXPECT_TRUE(CrossesTheWall());
    std::string why;
    // The file is still refused after the build, so the fallback has not replaced it with a good
    // one.
    EXPECT_TRUE(NavMeshFile::Read(Path(), Digest(), why).empty());
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(fresh, Tile()) << "the fallback bakes what a bake without a file does";
  }
}

// A tile with good stamps but counts or indices pointing outside it (a bug of the writer, or a
// file made to pass the checksum) never reaches Detour.
TEST_F(NavMeshFileTest, ATileWhosePartsPointOutsideItIsRefusedDespiteGoodStamps) {
  const Bytes tile = Tile();
  // The untouched tile must pass, or the refusals below would prove nothing about the changes made
  // to it.
  ASSERT_TRUE(NavMeshFile::TileIsWhole(tile));
  dtMeshHeader header;
  std::memcpy(&header, tile.data(), sizeof(header));
  // A Detour tile is a run of arrays behind its header, each starting on a multiple of four bytes.
  // The polygons follow the vertices, which take three floats each and so need no rounding of
  // their own.
  const std::size_t polys = ((sizeof(dtMeshHeader) + 3) & ~std::size_t{3}) +
                            sizeof(float) * 3 * static_cast<std::size_t>(header.vertCount);
  auto withHeader = [&](const std::function<void(dtMeshHeader&)>& change) {
    return Patched<dtMeshHeader>(tile, 0, change);
  };
  auto withFirstPoly = [&](const std::function<void(dtPoly&)>& change) {
    return Patched<dtPoly>(tile, polys, change);
  };
  // Rounds up to a multiple of four: 10 gives 12, and 12 stays 12.
  auto align4 = [](std::size_t n) { return (n + 3) & ~std::size_t{3}; };
  // Detail records come after the polygons and the links. The tile holds room for maxLinkCount
  // links, so all of that room is skipped, used or not.
  const std::size_t details = polys + align4(sizeof(dtPoly) * std::size_t(header.polyCount)) +
                              align4(sizeof(dtLink) * std::size_t(header.maxLinkCount));
  auto withFirstDetail = [&](const std::function<void(dtPolyDetail&)>& change) {
    return Patched<dtPolyDetail>(tile, details, change);
  };
  // A detail triangle is four bytes: three corner indices, then flags telling which of its edges
  // lie on the polygon's outline. This clears the flags of every triangle of the first polygon;
  // with triBase 0 and triCount 2, those are bytes 3 and 7 of the triangle list.
  auto withoutOutline = [&] {
    Bytes b = tile;
    dtPolyDetail d;
    std::memcpy(&d, b.data() + details, sizeof(d));
    const std::size_t tris = details +
                             align4(sizeof(dtPolyDetail) * std::size_t(header.detailMeshCount)) +
                             align4(sizeof(float) * 3 * std::size_t(header.detailVertCount));
    for (unsigned t = 0; t < d.triCount; ++t) b[tris + 4 * (d.triBase + t) + 3] = 0;
    return b;
  };
  auto withFirstVertexX = [&](float x) {
    Bytes b = tile;
    // The vertices come right after the header, so their first float is the x of vertex 0.
    std::memcpy(b.data() + align4(sizeof(dtMeshHeader)), &x, sizeof(x));
    return b;
  };
  struct Case {
    const char* what;
    // Ready bytes will do here, because the input does not change between these cases.
    Bytes tile;
  };
  const std::vector<Case> cases = {
      {"too short for a header", Bytes(tile.begin(), tile.begin() + 10)},
      {"one word more",
       [&] {
         // Four bytes keep the length a multiple of four, so alignment alone would not give it
         // away.
         Bytes b = tile;
         b.insert(b.end(), 4, 0);
         return b;
       }()},
      {"more polygons than it holds", withHeader([](dtMeshHeader& h) { ++h.polyCount; })},
      {"a negative vertex count", withHeader([](dtMeshHeader& h) { h.vertCount = -3; })},
      {"a huge link count", withHeader([](dtMeshHeader& h) { h.maxLinkCount = 1 << 30; })},
      {"another Detour version", withHeader([](dtMeshHeader& h) { ++h.version; })},
      {"an off-mesh link", withHeader([](dtMeshHeader& h) { h.offMeshBase = 0; })},
      {"non-finite bounds", withHeader([](dtMeshHeader& h) { h.bmax[1] = INFINITY; })},
      {"no width", withHeader([](dtMeshHeader& h) { h.bmax[0] = h.bmin[0]; })},
      {"beyond the search grid", withHeader([](dtMeshHeader& h) { h.bvQuantFactor = 1e6f; })},
      {"a vertex past the list", withFirstPoly([&](dtPoly& p) {
         // Indices run from 0 to vertCount - 1, so this is the first one outside.
         p.verts[0] = static_cast<unsigned short>(header.vertCount);
       })},
      {"a neighbour past the list", withFirstPoly([&](dtPoly& p) {
         // Detour stores a neighbour as its index plus one, with 0 for none. With 6 polygons, 6
         // still names the last one and 7 is the first value outside, hence the + 1.
         p.neis[0] = static_cast<unsigned short>(header.polyCount + 1);
       })},
      {"too many corners",
       withFirstPoly([](dtPoly& p) { p.vertCount = DT_VERTS_PER_POLYGON + 1; })},
      {"a polygon without a detail triangle",
       withFirstDetail([](dtPolyDetail& d) { d.triCount = 0; })},
      {"detail triangles past the list",
       withFirstDetail([&](dtPolyDetail& d) { d.triBase = unsigned(header.detailTriCount); })},
      {"a polygon without an outline edge", withoutOutline()},
      {"a vertex beyond reach", withFirstVertexX(1e20f)},
      {"a vertex not a number", withFirstVertexX(std::nanf(""))},
      {"an off-mesh polygon",
       withFirstPoly([](dtPoly& p) { p.setType(DT_POLYTYPE_OFFMESH_CONNECTION); })},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(NavMeshFile::TileIsWhole(c.tile));
    std::string why;
    // Encode stamps the broken tile with the right digest and a checksum of its own bytes, so the
    // stamps agree and the reason checked next must come from the structure check.
    EXPECT_TRUE(NavMeshFile::Decode(NavMeshFile::Encode(Digest(), c.tile), Digest(), why).empty());
    EXPECT_EQ(why, "the mesh does not hold together");
  }
  // And the game bakes instead of handing it over.
  Put(NavMeshFile::Encode(Digest(), cases[2].tile));
  // The file just put down holds cases[2], the tile claiming one polygon too many; a case inserted
  // before it would change what is tested here. This test has not built its input before, so Build
  // has to look at the file.
  const std::uint64_t bakes = NavMeshBuilder::BakeCount();
  ASSERT_TRUE(NavMesh::Build(agent, ground, wall, Path()));
  EXPECT_EQ(NavMeshBuilder::BakeCount(), bakes + 1);
  EXPECT_TRUE(CrossesTheWall());
}

}  // namespace
