#pragma once

#include <cstdint>
#include <cstring>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/serialization/NrbfFormat.h"

namespace engine::serialization {

// One member value or array element of a parsed stream. Primitives keep their raw
// little-endian bits; everything else points at a node of the graph.
struct NrbfValue {
  enum class Kind : std::uint8_t { Null, Primitive, Node };
  std::uint64_t bits = 0;
  std::uint32_t node = 0;
  Kind kind = Kind::Null;
  PrimitiveType primitive = PrimitiveType::None;

  template <class T>
  T As() const {
    T v{};
    std::memcpy(&v, &bits, sizeof(T));
    return v;
  }
};

// A class layout as declared by a class record; later records of the same class share it.
struct NrbfClassLayout {
  std::string name;
  bool system = false;         // a system class: no library
  std::int32_t libraryId = 0;  // the library of a non-system class
  std::vector<std::string> memberNames;
  std::vector<BinaryType> memberTypes;
  std::vector<PrimitiveType> memberPrimitives;
  std::vector<std::string> memberClassNames;
  std::vector<std::int32_t> memberLibraryIds;
};

struct NrbfNode {
  enum class Kind : std::uint8_t { Class, String, PrimitiveArray, StringArray, ObjectArray };
  Kind kind = Kind::Class;
  std::uint32_t layout = 0;                         // Class
  PrimitiveType elementType = PrimitiveType::None;  // PrimitiveArray
  // ObjectArray: the element type a typed array (BinaryArray) declares; Object for the
  // untyped object[] form.
  BinaryType elementKind = BinaryType::Object;
  std::uint32_t elementClass = 0;  // index into NrbfGraph::texts
  std::int32_t elementLibraryId = 0;
  std::uint32_t text = 0;   // String: index into NrbfGraph::texts
  std::uint32_t first = 0;  // members or elements: NrbfGraph::values[first, first + count)
  std::uint32_t count = 0;
};

// A whole parsed stream with every reference resolved: nodes, class layouts, libraries and
// the root. It holds only data; building typed objects from it is the schema's job.
struct NrbfGraph {
  std::vector<NrbfNode> nodes;
  std::vector<NrbfValue> values;   // every node's values, each node's in one block
  std::vector<std::string> texts;  // string objects and array element class names
  std::vector<NrbfClassLayout> layouts;
  std::map<std::int32_t, std::string> libraries;
  std::uint32_t root = 0;

  std::span<const NrbfValue> Values(const NrbfNode& n) const {
    return {values.data() + n.first, n.count};
  }

  // The library name of a layout, empty for system classes and unknown ids.
  std::string LibraryOf(const NrbfClassLayout& l) const {
    if (l.system) return {};
    auto it = libraries.find(l.libraryId);
    return it == libraries.end() ? std::string() : it->second;
  }
  std::string Library(std::int32_t id) const {
    auto it = libraries.find(id);
    return it == libraries.end() ? std::string() : it->second;
  }
};

}  // namespace engine::serialization
