#include <cmath>
#include <cstring>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/serialization/NrbfSerializer.h"
#include "engine/serialization/NrbfWriter.h"

using namespace engine::serialization;

namespace {

const NrbfNames kNames{"TestLib, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null"};

enum class Mood : std::int32_t { Calm = 0, Angry = 7 };
constexpr std::string_view NrbfEnumName(Mood) {
  return "Probe+Mood";
}

struct Point {
  std::int32_t X = 0;
  float Y = 0.f;
  bool operator==(const Point&) const = default;
  static constexpr std::string_view kNrbfTypeName = "Point";
  static constexpr bool kNrbfByReference = false;
  template <class S, class F>
  static void NrbfFields(S& s, F&& f) {
    f("X", s.X);
    f("Y", s.Y);
  }
};

struct Item {
  std::int32_t Id = 0;
  std::string Name;
  Mood Feeling = Mood::Calm;
  bool operator==(const Item&) const = default;
  static constexpr std::string_view kNrbfTypeName = "Item";
  static constexpr bool kNrbfByReference = true;
  template <class S, class F>
  static void NrbfFields(S& s, F&& f) {
    f("Id", s.Id);
    f("Name", s.Name);
    f("Feeling", s.Feeling);
  }
};

struct Probe {
  bool Flag = false;
  std::uint8_t Small = 0;
  std::int16_t Short = 0;
  std::uint16_t UShort = 0;
  std::int32_t Int = 0;
  std::uint32_t UInt = 0;
  std::int64_t Long = 0;
  std::uint64_t ULong = 0;
  float Single = 0.f;
  double Double = 0.0;
  std::string Name;
  std::optional<std::string> Nick;
  Point Where;
  Item Held;
  Mood Feeling = Mood::Calm;
  std::vector<Item> Items;
  std::vector<Point> Points;
  std::deque<Item> Recent;
  std::vector<std::int32_t> Numbers;
  std::vector<std::optional<std::string>> Notes;
  bool operator==(const Probe&) const = default;

  static constexpr std::string_view kNrbfTypeName = "Probe";
  static constexpr bool kNrbfByReference = true;
  template <class S, class F>
  static void NrbfFields(S& s, F&& f) {
    f("Flag", s.Flag);
    f("Small", s.Small);
    f("Short", s.Short);
    f("UShort", s.UShort);
    f("Int", s.Int);
    f("UInt", s.UInt);
    f("Long", s.Long);
    f("ULong", s.ULong);
    f("Single", s.Single);
    f("Double", s.Double);
    f("Name", s.Name);
    f("Nick", s.Nick);
    f("Where", s.Where);
    f("Held", s.Held);
    f("Feeling", s.Feeling);
    f("Items", s.Items);
    f("Points", s.Points);
    f("Recent", s.Recent);
    f("Numbers", s.Numbers);
    f("Notes", s.Notes);
  }
};

Probe FullProbe() {
  Probe p;
  p.Flag = true;
  p.Small = 250;
  p.Short = -12345;
  p.UShort = 65000;
  p.Int = -2'000'000'000;
  p.UInt = 4'000'000'000u;
  p.Long = -(std::int64_t{1} << 40);
  p.ULong = (std::uint64_t{1} << 32) + 7;  // above 2^32: must not be cut to 32 bits
  p.Single = 1.5f;
  p.Double = -0.125;
  p.Name = "Zoë 北京 🙂";
  p.Nick = "";  // empty, not absent
  p.Where = {3, -4.25f};
  p.Held = {9, "held", Mood::Angry};
  p.Feeling = Mood::Angry;
  p.Items = {{1, "one", Mood::Calm}, {2, "", Mood::Angry}, {3, "three", Mood::Angry}};
  p.Points = {{1, 1.f}, {2, 2.f}};
  p.Recent = {{7, "seven", Mood::Calm}};
  p.Numbers = {1, -1, 2'147'483'647};
  p.Notes = {std::nullopt, "a", std::nullopt, std::nullopt, "b"};
  for (int i = 0; i < 300; ++i) p.Notes.push_back(std::nullopt);
  p.Notes.push_back("end");
  return p;
}

template <class T>
bool Read(const std::vector<std::uint8_t>& bytes, T& out, std::string* error = nullptr) {
  return NrbfSerializer::Deserialize(bytes, kNames, out, error);
}

// Little-endian byte assembly for hand-made streams.
struct Bytes {
  std::vector<std::uint8_t> b;
  Bytes& u8(std::uint8_t v) {
    b.push_back(v);
    return *this;
  }
  Bytes& i32(std::int32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    return *this;
  }
  Bytes& str(const std::string& s) {  // short strings: one length byte
    b.push_back(static_cast<std::uint8_t>(s.size()));
    b.insert(b.end(), s.begin(), s.end());
    return *this;
  }
};

}  // namespace

TEST(Nrbf, EveryShapeRoundTrips) {
  Probe in = FullProbe();
  auto bytes = NrbfSerializer::Serialize(in, kNames);
  Probe out;
  std::string error;
  ASSERT_TRUE(Read(bytes, out, &error)) << error;
  EXPECT_EQ(out, in);
  EXPECT_EQ(out.ULong, 4294967303u);
  EXPECT_TRUE(out.Nick.has_value());

  // A fresh record: absent strings, empty containers, zero enums.
  Probe empty;
  Probe back = in;
  ASSERT_TRUE(Read(NrbfSerializer::Serialize(empty, kNames), back, &error)) << error;
  EXPECT_EQ(back, empty);
  EXPECT_FALSE(back.Nick.has_value());
}

TEST(Nrbf, WritesThePlatformLayout) {
  Probe in = FullProbe();
  auto bytes = NrbfSerializer::Serialize(in, kNames);
  std::string text(bytes.begin(), bytes.end());
  // Header with root id 1, then the game's library, and a message end closing the stream.
  ASSERT_GE(bytes.size(), 17u);
  EXPECT_EQ(bytes[0], 0);
  EXPECT_EQ(bytes[1], 1);
  EXPECT_EQ(bytes[17], 12);
  EXPECT_EQ(bytes.back(), 11);
  EXPECT_NE(text.find(kNames.gameLibrary), std::string::npos);
  EXPECT_NE(text.find("System.Collections.Generic.List`1[[Item, " + kNames.gameLibrary + "]]"),
            std::string::npos);
  EXPECT_NE(text.find("System.Collections.Generic.Queue`1[[Item, " + kNames.gameLibrary + "]]"),
            std::string::npos);
  EXPECT_NE(text.find(std::string(kSystemLibraryName)), std::string::npos);
  for (const char* member : {"_items", "_size", "_version", "_array", "_head", "_tail", "value__"})
    EXPECT_NE(text.find(member), std::string::npos) << member;
  // Five items, but "Item" is named only four times: as the type of Probe.Held, in the one
  // record that describes the class, and as the element type of the list's and the queue's
  // typed arrays; the other items refer back to the class with class-with-id records.
  std::size_t named = 0;
  for (auto at = text.find("\x04Item"); at != std::string::npos; at = text.find("\x04Item", at + 1))
    ++named;
  EXPECT_EQ(named, 4u);
  EXPECT_NE(text.find("\x06Item[]"), std::string::npos);
  EXPECT_NE(text.find("\x07Point[]"), std::string::npos);
}

namespace {

struct Cell {
  std::int32_t Value = 0;
  static constexpr std::string_view kNrbfTypeName = "Cell";
  static constexpr bool kNrbfByReference = true;
  template <class S, class F>
  static void NrbfFields(S& s, F&& f) {
    f("Value", s.Value);
  }
};

struct Box {
  std::string Label;
  Cell First;
  Cell Second;
  std::vector<std::optional<std::string>> Names;
  static constexpr std::string_view kNrbfTypeName = "Box";
  static constexpr bool kNrbfByReference = true;
  template <class S, class F>
  static void NrbfFields(S& s, F&& f) {
    f("Label", s.Label);
    f("First", s.First);
    f("Second", s.Second);
    f("Names", s.Names);
  }
};

// A message laid out by hand from the format's description: the root refers forward to two
// cells and a string array; the second cell reuses the first's class by id; the array holds a
// run of three nulls; junk follows the message end.
std::vector<std::uint8_t> HandMadeBox() {
  Bytes m;
  m.u8(0).i32(1).i32(-1).i32(1).i32(0);     // SerializedStreamHeader: root 1, version 1.0
  m.u8(12).i32(2).str(kNames.gameLibrary);  // BinaryLibrary 2
  m.u8(5).i32(1).str("Box").i32(4);         // ClassWithMembersAndTypes, object 1
  m.str("Label").str("First").str("Second").str("Names");
  m.u8(1).u8(4).u8(4).u8(6);                // String, Class, Class, StringArray
  m.str("Cell").i32(2).str("Cell").i32(2);  // ClassTypeInfo of First and Second
  m.i32(2);                                 // library of Box
  m.u8(6).i32(5).str("crate");              // Label: BinaryObjectString 5
  m.u8(9).i32(3);                           // First: MemberReference, forward
  m.u8(9).i32(4);                           // Second: MemberReference, forward
  m.u8(9).i32(6);                           // Names: MemberReference, forward
  m.u8(5).i32(3).str("Cell").i32(1).str("Value").u8(0).u8(8).i32(2);  // object 3
  m.i32(41);
  m.u8(1).i32(4).i32(3).i32(-7);          // ClassWithId: object 4 shares object 3's class
  m.u8(17).i32(6).i32(5);                 // ArraySingleString 6, length 5
  m.u8(6).i32(7).str("x");                //   [0] "x"
  m.u8(13).u8(3);                         //   [1..3] ObjectNullMultiple256
  m.u8(9).i32(5);                         //   [4] the label's string, by reference
  m.u8(11);                               // MessageEnd
  m.u8(0xde).u8(0xad).u8(0xbe).u8(0xef);  // an older, longer file's leftovers
  return m.b;
}

}  // namespace

TEST(Nrbf, ReadsAHandMadeMessage) {
  Box box;
  std::string error;
  ASSERT_TRUE(Read(HandMadeBox(), box, &error)) << error;
  EXPECT_EQ(box.Label, "crate");
  EXPECT_EQ(box.First.Value, 41);
  EXPECT_EQ(box.Second.Value, -7);
  std::vector<std::optional<std::string>> names{"x", std::nullopt, std::nullopt, std::nullopt,
                                                "crate"};
  EXPECT_EQ(box.Names, names);
}

TEST(Nrbf, DamagedMessagesFailCleanly) {
  auto good = HandMadeBox();
  struct Case {
    const char* what;
    std::size_t offset;
    std::vector<std::uint8_t> bytes;
  };
  // Offsets into HandMadeBox(): the header, then the library record, then the root's record.
  std::size_t root = 17 + 1 + 4 + 1 + kNames.gameLibrary.size();
  auto find = [&](std::vector<std::uint8_t> needle) {
    auto it = std::search(good.begin(), good.end(), needle.begin(), needle.end());
    EXPECT_NE(it, good.end());
    return static_cast<std::size_t>(it - good.begin());
  };
  std::size_t refFirst = find({9, 3, 0, 0, 0});
  std::size_t nullRun = find({13, 3});
  std::size_t classWithId = find({1, 4, 0, 0, 0, 3, 0, 0, 0});
  const Case cases[] = {
      {"unknown format version", 9, {2}},
      {"unexpected record", root, {3}},
      {"reference to a missing object", refFirst + 1, {99}},
      {"class record of an unknown class", classWithId + 5, {42}},
      {"null run past the array end", nullRun + 1, {9}},
      {"empty null run", nullRun + 1, {0}},
      {"unknown member type", root + 1 + 4 + 4 + 4 + 6 + 6 + 7 + 6, {9}},
  };
  for (const auto& c : cases) {
    auto bad = good;
    std::copy(c.bytes.begin(), c.bytes.end(), bad.begin() + static_cast<long>(c.offset));
    Box box;
    box.Label = "untouched";
    std::string error;
    EXPECT_FALSE(Read(bad, box, &error)) << c.what;
    EXPECT_EQ(error, c.what);
    EXPECT_EQ(box.Label, "untouched") << c.what;
  }
  // The same message read as a different root type, or with a member of a different type.
  Probe probe;
  EXPECT_FALSE(Read(good, probe));
  Item item;
  EXPECT_FALSE(Read(good, item));
}

TEST(Nrbf, EveryTruncationFails) {
  Probe in = FullProbe();
  auto bytes = NrbfSerializer::Serialize(in, kNames);
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<long>(n));
    Probe out;
    out.Int = 77;
    ASSERT_FALSE(Read(cut, out)) << "cut at " << n;
    ASSERT_EQ(out.Int, 77);
  }
}

TEST(Nrbf, HostileCountsAndNestingAreRefused) {
  // An array that claims two billion elements, a string that claims more bytes than remain,
  // a null run of two billion, and a chain of inline records nested far beyond the limit.
  Bytes header;
  header.u8(0).i32(1).i32(-1).i32(1).i32(0);
  std::vector<std::vector<std::uint8_t>> streams;
  {
    Bytes m = header;
    m.u8(15).i32(1).i32(2'000'000'000).u8(8);
    streams.push_back(m.b);
  }
  {
    Bytes m = header;
    m.u8(6).i32(1).u8(0xff).u8(0xff).u8(0x03).u8('a');
    streams.push_back(m.b);
  }
  {
    Bytes m = header;
    m.u8(16).i32(1).i32(10).u8(14).i32(2'000'000'000);
    streams.push_back(m.b);
  }
  {
    Bytes m = header;
    m.u8(12).i32(2).str("L");
    for (int i = 0; i < 5000; ++i)
      m.u8(5).i32(i + 10).str("N").i32(1).str("n").u8(2).i32(2);  // member of type Object
    m.u8(10).u8(11);
    streams.push_back(m.b);
  }
  const char* reasons[] = {"count out of range", "truncated stream", "null run past the array end",
                           "nesting too deep"};
  for (std::size_t i = 0; i < streams.size(); ++i) {
    std::string error;
    EXPECT_FALSE(NrbfReader::Read(streams[i], &error)) << i;
    EXPECT_EQ(error, reasons[i]) << i;
  }
}

namespace {

// A queue of items whose head has wrapped: slots 2, 3, then 0 hold the queue; slot 1 is free.
std::vector<std::uint8_t> WrappedQueue(std::int32_t head, std::int32_t tail, std::int32_t size) {
  NrbfWriter w;
  w.Header(1);
  w.Library(2, kSystemLibraryName);
  std::string name = "System.Collections.Generic.Queue`1[[Item, " + kNames.gameLibrary + "]]";
  NrbfMemberType items{"_array", BinaryType::ObjectArray, PrimitiveType::None, {}, 0};
  auto i32 = [](const char* n) {
    return NrbfMemberType{n, BinaryType::Primitive, PrimitiveType::Int32, {}, 0};
  };
  w.ClassWithMembersAndTypes(1, name,
                             {items, i32("_head"), i32("_tail"), i32("_size"), i32("_version")}, 2);
  w.MemberReference(3);
  w.Int32(head);
  w.Int32(tail);
  w.Int32(size);
  w.Int32(12);
  w.Library(4, kNames.gameLibrary);
  w.ArraySingleObject(3, 4);
  std::vector<NrbfMemberType> itemMembers{
      {"Id", BinaryType::Primitive, PrimitiveType::Int32, {}, 0},
      {"Name", BinaryType::String, PrimitiveType::None, {}, 0},
      {"Feeling", BinaryType::Class, PrimitiveType::None, "Probe+Mood", 4}};
  auto item = [&](std::int32_t id, std::int32_t value, const char* text, bool first) {
    if (first)
      w.ClassWithMembersAndTypes(id, "Item", itemMembers, 4);
    else
      w.ClassWithId(id, 5);
    w.Int32(value);
    w.ObjectString(id + 100, text);
    if (first)
      w.ClassWithMembersAndTypes(id + 200, "Probe+Mood",
                                 {{"value__", BinaryType::Primitive, PrimitiveType::Int32, {}, 0}},
                                 4);
    else
      w.ClassWithId(id + 200, 205);
    w.Int32(7);
  };
  item(5, 30, "third", true);
  w.ObjectNull();
  item(6, 10, "first", false);
  item(7, 20, "second", false);
  w.MessageEnd();
  return w.Take();
}

}  // namespace

TEST(Nrbf, QueueWithWrappedHeadReadsOldestFirst) {
  std::deque<Item> q;
  std::string error;
  ASSERT_TRUE(Read(WrappedQueue(2, 1, 3), q, &error)) << error;
  ASSERT_EQ(q.size(), 3u);
  EXPECT_EQ(q[0], (Item{10, "first", Mood::Angry}));
  EXPECT_EQ(q[1].Id, 20);
  EXPECT_EQ(q[2].Name, "third");

  // Layouts that do not fit the array: the null slot inside the queue, a tail that does not
  // follow from head and size, a head outside the array, a size above the capacity.
  const std::int32_t bad[][3] = {{1, 0, 3}, {2, 2, 3}, {4, 3, 3}, {0, 1, 5}};
  for (const auto& b : bad) {
    std::deque<Item> out;
    EXPECT_FALSE(Read(WrappedQueue(b[0], b[1], b[2]), out)) << b[0] << "," << b[1] << "," << b[2];
  }
}

namespace {

// A list of points as earlier builds wrote it (an untyped object array with positive ids), or
// as the platform writes it (a typed array of Point) with its spare slots as `spare`.
std::vector<std::uint8_t> PointList(bool typed, bool nullSpares,
                                    const char* elementType = "Point") {
  NrbfWriter w;
  w.Header(1);
  w.Library(2, kNames.gameLibrary);
  auto i32 = [](const char* n) {
    return NrbfMemberType{n, BinaryType::Primitive, PrimitiveType::Int32, {}, 0};
  };
  NrbfMemberType items{"_items", BinaryType::ObjectArray, PrimitiveType::None, {}, 0};
  if (typed) items = {"_items", BinaryType::Class, PrimitiveType::None, "Point[]", 2};
  w.SystemClassWithMembersAndTypes(
      1, "System.Collections.Generic.List`1[[Point, " + kNames.gameLibrary + "]]",
      {items, i32("_size"), i32("_version")});
  w.MemberReference(3);
  w.Int32(2);
  w.Int32(9);
  std::int32_t first = typed ? -4 : 4;
  if (typed)
    w.BinaryArray(3, 4, {"", BinaryType::Class, PrimitiveType::None, elementType, 2});
  else
    w.ArraySingleObject(3, 2);
  w.ClassWithMembersAndTypes(
      first, "Point", {i32("X"), {"Y", BinaryType::Primitive, PrimitiveType::Single, {}, 0}}, 2);
  w.Int32(5);
  w.Raw(1.5f);
  w.ClassWithId(typed ? -5 : 5, first);
  w.Int32(6);
  w.Raw(2.5f);
  if (typed && nullSpares) {
    w.NullRun(2);
  } else if (typed) {
    for (std::int32_t id : {-6, -7}) {
      w.ClassWithId(id, first);
      w.Int32(0);
      w.Raw(0.f);
    }
  }
  w.MessageEnd();
  return w.Take();
}

}  // namespace

TEST(Nrbf, ListsReadInEveryBackingArrayForm) {
  const std::vector<Point> expected{{5, 1.5f}, {6, 2.5f}};
  for (auto [typed, nullSpares] : {std::pair{false, false}, {true, false}, {true, true}}) {
    std::vector<Point> points;
    std::string error;
    ASSERT_TRUE(Read(PointList(typed, nullSpares), points, &error))
        << typed << nullSpares << ": " << error;
    EXPECT_EQ(points, expected);
  }
  // A typed array of another element type is not a list of points.
  std::vector<Point> points;
  EXPECT_FALSE(Read(PointList(true, true, "Cell"), points));
}
