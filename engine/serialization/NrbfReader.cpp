/*
 * Turns the bytes of one message into a flat graph in a single forward pass, then links references
 * in a second step. Read builds a Parser and calls Run, which checks the header and hands each
 * top-level record to ReadObject; that recurses through ReadMembers or ReadElements and ReadValue
 * for nested objects. The methods share a read position, the growing graph, and lists of object
 * ids and pending references. Nodes, values and texts are named by index, because their vectors
 * move as they grow. A failed check throws ParseError from whatever depth it occurs at, and Read
 * turns it into nullopt with the reason.
 */
#include "engine/serialization/NrbfReader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine::serialization {

namespace {

struct ParseError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Decodes each sequence to its code point so that overlong forms, surrogates and values above
// 0x10FFFF can be refused. For example, E0 80 80 has valid lead and continuation bytes but decodes
// to 0, below 0x800, and fails. An empty string passes.
bool ValidUtf8(const std::uint8_t* s, std::size_t n) {
  std::size_t i = 0;
  while (i < n) {
    std::uint8_t c = s[i];
    std::size_t extra;
    std::uint32_t cp;
    if (c < 0x80) {
      ++i;
      continue;
    } else if (c >= 0xC2 && c <= 0xDF) {
      extra = 1;
      cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      extra = 2;
      cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      extra = 3;
      cp = c & 0x07;
    } else {
      return false;
    }
    // The lead byte is included in n - i, so equality already means a missing byte: E2 82 at the
    // end leaves 2 with extra 2 and is refused before the loop reads past the buffer.
    if (n - i <= extra) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      if ((s[i + k] & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (s[i + k] & 0x3F);
    }
    if ((extra == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
        (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
      return false;
    i += extra + 1;
  }
  return true;
}

// A value read from the stream, with the id it refers to when it is a member reference (the
// target may come later, so it is patched in once the whole message is read).
struct ReadResult {
  // For a reference the kind is already Node, but the node index stays 0 until Run patches the
  // stored copy.
  NrbfValue value;
  bool isReference = false;
  std::int32_t referenceId = 0;
  std::uint32_t nulls = 0;  // a null run's length, within arrays
};

// Good for one message: Run consumes the read position and moves the graph out.
class Parser {
 public:
  explicit Parser(std::span<const std::uint8_t> bytes) : bytes_(bytes) {
    // A typical save file's objects, about one per dozen bytes (a file larger than that
    // grows the lists as it goes).
    std::size_t expected = std::min<std::size_t>(bytes.size() / 12 + 1, 1024);
    g_.nodes.reserve(expected);
    g_.values.reserve(expected * 2);
    ids_.reserve(expected);
  }

  NrbfGraph Run() {
    if (U8() != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader))
      throw ParseError("no serialization header");
    // The root is known only by its id here; its node index is found after all records have been
    // read and indexed.
    std::int32_t rootId = I32();
    I32();  // header id, unused by object graphs
    std::int32_t major = I32();
    std::int32_t minor = I32();
    if (major != 1 || minor != 0) throw ParseError("unknown format version");
    for (;;) {
      auto t = static_cast<RecordType>(U8());
      if (t == RecordType::MessageEnd) break;
      if (t == RecordType::BinaryLibrary) {
        ReadLibrary();
        continue;
      }
      // The returned node index can be dropped, since NewNode has recorded the object's id and
      // references find it that way.
      ReadObject(t, 0);
    }
    // Must come before any Find: it builds the table or sorts the list that Find searches, and it
    // is where duplicate object ids are detected.
    IndexIds();
    for (const auto& f : fixes_) {
      const std::uint32_t* target = Find(f.id);
      if (!target) throw ParseError("reference to a missing object");
      // The slot is worked out from the node's first index only now, when the values vector has
      // stopped growing; a pointer kept from the reading pass could dangle.
      auto& v = g_.values[g_.nodes[f.node].first + f.index];
      v.kind = NrbfValue::Kind::Node;
      v.node = *target;
    }
    const std::uint32_t* root = Find(rootId);
    if (!root) throw ParseError("no root object");
    g_.root = *root;
    return std::move(g_);
  }

 private:
  // The index counts from the start of the node's own block, not from the start of the values
  // vector.
  struct Fix {
    std::uint32_t node;
    std::size_t index;
    std::int32_t id;
  };

  // Object ids are looked up only once the message is read. Writers number objects densely,
  // so a table indexed by id serves the duplicate check and every reference; ids spread wider
  // than that fall back to one sorted list.
  void IndexIds() {
    if (ids_.empty()) return;
    auto [lo, hi] = std::minmax_element(ids_.begin(), ids_.end());
    lowest_ = lo->first;
    // Computed in 64 bits because two 32-bit ids can lie further apart than a 32-bit integer can
    // hold. Ten objects allow a span of up to 4 * 10 + 64 = 104, so ids 1 to 10 use the table,
    // while 1 to 9 plus 5000 do not.
    std::int64_t span = static_cast<std::int64_t>(hi->first) - lowest_ + 1;
    if (span <= static_cast<std::int64_t>(4 * ids_.size() + 64)) {
      table_.assign(static_cast<std::size_t>(span), kNoNode);
      for (const auto& [id, node] : ids_) {
        std::uint32_t& slot = table_[static_cast<std::size_t>(id - lowest_)];
        if (slot != kNoNode) throw ParseError("duplicate object id");
        slot = node;
      }
      return;
    }
    // The table stays empty on this path, which is how Find knows to search the list. Sorting also
    // brings equal ids next to each other for the check below.
    std::sort(ids_.begin(), ids_.end());
    for (std::size_t i = 1; i < ids_.size(); ++i)
      if (ids_[i].first == ids_[i - 1].first) throw ParseError("duplicate object id");
  }

  const std::uint32_t* Find(std::int32_t id) const {
    if (!table_.empty()) {
      std::int64_t at = static_cast<std::int64_t>(id) - lowest_;
      if (at < 0 || at >= static_cast<std::int64_t>(table_.size())) return nullptr;
      const std::uint32_t* slot = &table_[static_cast<std::size_t>(at)];
      return *slot == kNoNode ? nullptr : slot;
    }
    // Pairs compare by id and then by node, and 0 is the smallest node, so the search lands on the
    // entry for this id if there is one.
    auto it =
        std::lower_bound(ids_.begin(), ids_.end(), std::pair<std::int32_t, std::uint32_t>(id, 0));
    return it != ids_.end() && it->first == id ? &it->second : nullptr;
  }

  // The layout a class-with-id record refers to. A list's records alternate between a few
  // classes (a record and its enum members), so the last few answers are kept.
  std::uint32_t LayoutOf(std::int32_t metadataId) {
    // Unused slots hold id 0 with kNoNode; without the second test, a lookup of id 0 would match
    // one of them. Cached answers cannot go stale, since an id is never given a second layout.
    for (const auto& [id, layout] : recentLayouts_)
      if (id == metadataId && layout != kNoNode) return layout;
    auto it = layoutsById_.find(metadataId);
    if (it == layoutsById_.end()) throw ParseError("class record of an unknown class");
    // Replaces the slots in rotation, so the oldest entry goes first.
    recentLayouts_[recentNext_++ % recentLayouts_.size()] = {metadataId, it->second};
    return it->second;
  }

  std::size_t Left() const { return bytes_.size() - pos_; }
  void Need(std::size_t n) const {
    // Compares against the remaining bytes instead of adding n to the position, so a huge n cannot
    // wrap around and pass.
    if (Left() < n) throw ParseError("truncated stream");
  }
  std::uint8_t U8() {
    Need(1);
    return bytes_[pos_++];
  }
  std::int32_t I32() {
    Need(4);
    std::int32_t v;
    // Copied because the position may be unaligned. The bytes are taken in host order, which
    // matches the stream on a little-endian host.
    std::memcpy(&v, bytes_.data() + pos_, 4);
    pos_ += 4;
    return v;
  }
  std::size_t Count(std::size_t cap) {
    std::int32_t n = I32();
    // The sign is tested before the cast, which would turn -1 into a huge unsigned number.
    if (n < 0 || static_cast<std::size_t>(n) > cap) throw ParseError("count out of range");
    return static_cast<std::size_t>(n);
  }

  // The length prefix counts bytes, not characters, and comes in groups of seven bits, lowest
  // first, with the top bit marking that more follow. AC 02 gives 0x2C + (2 << 7) = 300.
  std::string Str() {
    std::uint32_t len = 0;
    for (int shift = 0;; shift += 7) {
      if (shift > 28) throw ParseError("bad string length");
      std::uint8_t b = U8();
      // The fifth byte may add only bits 28 to 30, which keeps the length below 2^31; the same
      // test refuses a continuation bit here.
      if (shift == 28 && b > 0x07) throw ParseError("bad string length");
      len |= static_cast<std::uint32_t>(b & 0x7f) << shift;
      if (!(b & 0x80)) break;
    }
    if (len > NrbfLimits::kMaxStringBytes) throw ParseError("string too long");
    Need(len);
    const std::uint8_t* p = bytes_.data() + pos_;
    if (!ValidUtf8(p, len)) throw ParseError("string is not UTF-8");
    pos_ += len;
    return std::string(reinterpret_cast<const char*>(p), len);
  }

  PrimitiveType Prim() {
    auto t = static_cast<PrimitiveType>(U8());
    // Every type later passed to PrimValue comes through this check, so the default branch there
    // only ever sees 8-byte types.
    if (PrimitiveSize(t) == 0) throw ParseError("unsupported primitive type");
    return t;
  }

  // Narrow values are zero-extended, not sign-extended: an Int16 stored as FE FF becomes 0xFFFE,
  // and NrbfValue::As<std::int16_t> recovers -2 from the low two bytes.
  std::uint64_t PrimValue(PrimitiveType t) {
    std::size_t n = PrimitiveSize(t);
    Need(n);
    std::uint64_t bits = 0;
    const std::uint8_t* p = bytes_.data() + pos_;
    // Fixed-size copies: the compiler turns each into one load.
    switch (n) {
      case 1:
        bits = *p;
        break;
      case 2: {
        std::uint16_t v;
        std::memcpy(&v, p, 2);
        bits = v;
        break;
      }
      case 4: {
        std::uint32_t v;
        std::memcpy(&v, p, 4);
        bits = v;
        break;
      }
      default:
        std::memcpy(&bits, p, 8);
        break;
    }
    pos_ += n;
    // As<bool> copies the raw byte into a bool, for which only 0 and 1 are valid.
    if (t == PrimitiveType::Boolean && bits > 1) throw ParseError("bad boolean");
    return bits;
  }

  // Called before a block of values is created, because a short null run can stand for a very long
  // array and the bytes left do not bound its size. Four arrays of 1 << 20 elements just reach the
  // limit of 1 << 22; one more value throws.
  void Count(std::size_t add, std::size_t& total) {
    total += add;
    if (total > NrbfLimits::kMaxTotalValues) throw ParseError("too many values");
  }

  void ReadLibrary() {
    std::int32_t id = I32();
    std::string name = Str();
    if (g_.libraries.size() >= NrbfLimits::kMaxLibraries) throw ParseError("too many libraries");
    // Library ids have their own map, so one may equal an object id. A class may name an id that
    // never appears here; NrbfGraph::LibraryOf then returns an empty name.
    if (!g_.libraries.emplace(id, std::move(name)).second) throw ParseError("duplicate library");
  }

  std::uint32_t NewNode(std::int32_t id, NrbfNode::Kind kind) {
    if (g_.nodes.size() >= NrbfLimits::kMaxObjects) throw ParseError("too many objects");
    auto index = static_cast<std::uint32_t>(g_.nodes.size());
    // Duplicates are accepted at this point and caught later by IndexIds.
    ids_.emplace_back(id, index);
    g_.nodes.emplace_back().kind = kind;
    return index;
  }

  // Reads the parts in stream order: all names, then all type codes, then the extra data that some
  // types carry, then the library id. The member vectors are parallel, so each ends up with n
  // entries, with defaults where a type has no extra data.
  std::uint32_t ReadLayout(bool system) {
    std::int32_t id = I32();
    NrbfClassLayout l;
    l.system = system;
    l.name = Str();
    std::size_t n = Count(NrbfLimits::kMaxMembers);
    for (std::size_t i = 0; i < n; ++i) l.memberNames.push_back(Str());
    for (std::size_t i = 0; i < n; ++i) {
      std::uint8_t t = U8();
      if (t > static_cast<std::uint8_t>(BinaryType::PrimitiveArray))
        throw ParseError("unknown member type");
      l.memberTypes.push_back(static_cast<BinaryType>(t));
    }
    l.memberPrimitives.assign(n, PrimitiveType::None);
    l.memberClassNames.resize(n);
    l.memberLibraryIds.assign(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
      switch (l.memberTypes[i]) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
          l.memberPrimitives[i] = Prim();
          break;
        case BinaryType::SystemClass:
          l.memberClassNames[i] = Str();
          break;
        case BinaryType::Class:
          l.memberClassNames[i] = Str();
          l.memberLibraryIds[i] = I32();
          break;
        default:
          break;
      }
    }
    if (!system) l.libraryId = I32();
    if (g_.layouts.size() >= NrbfLimits::kMaxObjects) throw ParseError("too many classes");
    auto index = static_cast<std::uint32_t>(g_.layouts.size());
    g_.layouts.push_back(std::move(l));
    if (!layoutsById_.emplace(id, index).second) throw ParseError("duplicate object id");
    // The record's single id names both the layout and the object that follows. ReadObject must
    // use it before reading members, since a nested class record overwrites it.
    pendingId_ = id;
    return index;
  }

  void ReadMembers(std::uint32_t node, std::uint32_t layout, int depth) {
    std::size_t n = g_.layouts[layout].memberTypes.size();
    Count(n, totalValues_);
    // Taken before any member is read, so nested objects append their values after this block and
    // it stays contiguous.
    std::size_t first = Reserve(node, n);
    // The member lists' buffers stay put when a nested class record grows the layout list
    // (moving a vector keeps its buffer).
    const BinaryType* types = g_.layouts[layout].memberTypes.data();
    const PrimitiveType* primitives = g_.layouts[layout].memberPrimitives.data();
    for (std::size_t i = 0; i < n; ++i) {
      NrbfValue v;
      if (types[i] == BinaryType::Primitive) {
        v.kind = NrbfValue::Kind::Primitive;
        v.primitive = primitives[i];
        v.bits = PrimValue(v.primitive);
      } else {
        // Accepts whatever record comes next without comparing it to the declared member type.
        ReadResult r = ReadValue(depth, false);
        if (r.isReference) fixes_.push_back({node, i, r.referenceId});
        v = r.value;
      }
      // Indexed afresh each time, as reading a nested object may have moved the values vector.
      g_.values[first + i] = v;
    }
  }

  // One record can fill several slots. With length 5, a string, a null run of 3 and a reference
  // move done from 0 to 1, 4 and 5.
  void ReadElements(std::uint32_t node, std::size_t length, int depth) {
    std::size_t first = Reserve(node, length);
    std::size_t done = 0;
    while (done < length) {
      ReadResult r = ReadValue(depth, true);
      if (r.nulls > 0) {
        if (r.nulls > length - done) throw ParseError("null run past the array end");
        done += r.nulls;  // the reserved block is already null
        continue;
      }
      if (r.isReference) fixes_.push_back({node, done, r.referenceId});
      g_.values[first + done] = r.value;
      ++done;
    }
  }

  // A node's block of values, set aside before its nested objects are read (they append after
  // it) and filled in place. Its length is counted against the limit on all values first.
  std::size_t Reserve(std::uint32_t node, std::size_t count) {
    std::size_t first = g_.values.size();
    g_.values.resize(first + count);
    // The casts fit because values are counted against kMaxTotalValues before they are added.
    g_.nodes[node].first = static_cast<std::uint32_t>(first);
    g_.nodes[node].count = static_cast<std::uint32_t>(count);
    return first;
  }

  ReadResult ReadValue(int depth, bool inArray) {
    RecordType t;
    for (;;) {
      t = static_cast<RecordType>(U8());
      // Library records may stand in front of a value; they are stored and do not use up a member
      // or element.
      if (t != RecordType::BinaryLibrary) break;
      ReadLibrary();
    }
    ReadResult r;
    switch (t) {
      case RecordType::ObjectNull:
        if (inArray) r.nulls = 1;
        return r;
      case RecordType::ObjectNullMultiple256:
      case RecordType::ObjectNullMultiple: {
        if (!inArray) throw ParseError("null run outside an array");
        std::uint32_t n;
        if (t == RecordType::ObjectNullMultiple256) {
          n = U8();
        } else {
          std::int32_t c = I32();
          if (c < 0) throw ParseError("bad null run");
          n = static_cast<std::uint32_t>(c);
        }
        // ReadElements takes a count of 0 to mean an ordinary value, so an empty run would wrongly
        // fill one slot.
        if (n == 0) throw ParseError("empty null run");
        r.nulls = n;
        return r;
      }
      case RecordType::MemberReference:
        r.isReference = true;
        r.referenceId = I32();
        r.value.kind = NrbfValue::Kind::Node;
        return r;
      case RecordType::MemberPrimitiveTyped:
        r.value.kind = NrbfValue::Kind::Primitive;
        r.value.primitive = Prim();
        r.value.bits = PrimValue(r.value.primitive);
        return r;
      default:
        r.value.kind = NrbfValue::Kind::Node;
        // The only place where depth grows. Record types that cannot start an object are refused
        // by ReadObject.
        r.value.node = ReadObject(t, depth + 1);
        return r;
    }
  }

  std::uint32_t PrimitiveArray(std::int32_t id, std::size_t length, PrimitiveType p) {
    // Checks the whole payload up front, so a false length fails before a node or any value is
    // added.
    Need(length * PrimitiveSize(p));
    Count(length, totalValues_);
    std::uint32_t node = NewNode(id, NrbfNode::Kind::PrimitiveArray);
    g_.nodes[node].elementType = p;
    // Elements are bare values with no nested records, so they can simply be appended and still
    // form one block.
    g_.nodes[node].first = static_cast<std::uint32_t>(g_.values.size());
    g_.nodes[node].count = static_cast<std::uint32_t>(length);
    for (std::size_t i = 0; i < length; ++i) {
      NrbfValue v;
      v.kind = NrbfValue::Kind::Primitive;
      v.primitive = p;
      v.bits = PrimValue(p);
      g_.values.push_back(v);
    }
    return node;
  }

  // The typed form the platform uses for arrays of a declared element type, such as the
  // backing arrays of generic lists and queues. Only one-dimensional arrays are accepted.
  std::uint32_t ReadBinaryArray(int depth) {
    std::int32_t id = I32();
    if (U8() != static_cast<std::uint8_t>(BinaryArrayType::Single))
      throw ParseError("unsupported array shape");
    if (I32() != 1) throw ParseError("unsupported array shape");
    std::size_t length = Count(NrbfLimits::kMaxArrayLength);
    std::uint8_t t = U8();
    if (t > static_cast<std::uint8_t>(BinaryType::PrimitiveArray))
      throw ParseError("unknown member type");
    auto type = static_cast<BinaryType>(t);
    std::string className;
    std::int32_t libraryId = 0;
    PrimitiveType primitive = PrimitiveType::None;
    switch (type) {
      case BinaryType::Primitive:
        // PrimitiveArray does its own counting, so this returns before the Count below and the
        // length is not added twice.
        return PrimitiveArray(id, length, Prim());
      case BinaryType::PrimitiveArray:
        primitive = Prim();
        break;
      case BinaryType::SystemClass:
        className = Str();
        break;
      case BinaryType::Class:
        className = Str();
        libraryId = I32();
        break;
      default:
        break;
    }
    Count(length, totalValues_);
    bool strings = type == BinaryType::String;
    std::uint32_t node =
        NewNode(id, strings ? NrbfNode::Kind::StringArray : NrbfNode::Kind::ObjectArray);
    // This reference holds only until ReadElements, where a nested object can grow the nodes
    // vector and move it; all fields must be set before that call.
    NrbfNode& n = g_.nodes[node];
    n.elementKind = type;
    n.elementType = primitive;
    n.elementClass = static_cast<std::uint32_t>(g_.texts.size());
    // An entry is added even when the element type has no class name, so elementClass is a valid
    // index for arrays read here.
    g_.texts.push_back(std::move(className));
    n.elementLibraryId = libraryId;
    ReadElements(node, length, depth);
    return node;
  }

  std::uint32_t ReadObject(RecordType t, int depth) {
    // Bounds the recursion and so the call stack: depth 32 is accepted and 33 throws.
    if (depth > NrbfLimits::kMaxDepth) throw ParseError("nesting too deep");
    switch (t) {
      case RecordType::ClassWithMembersAndTypes:
      case RecordType::SystemClassWithMembersAndTypes: {
        std::uint32_t layout = ReadLayout(t == RecordType::SystemClassWithMembersAndTypes);
        std::uint32_t node = NewNode(pendingId_, NrbfNode::Kind::Class);
        g_.nodes[node].layout = layout;
        ReadMembers(node, layout, depth);
        return node;
      }
      case RecordType::ClassWithId: {
        std::int32_t id = I32();
        std::int32_t metadataId = I32();
        // The class must have been declared by an earlier full class record, and the id must be
        // that record's own; the id of another ClassWithId object is not found.
        std::uint32_t layout = LayoutOf(metadataId);
        std::uint32_t node = NewNode(id, NrbfNode::Kind::Class);
        g_.nodes[node].layout = layout;
        ReadMembers(node, layout, depth);
        return node;
      }
      case RecordType::BinaryObjectString: {
        std::int32_t id = I32();
        std::string text = Str();
        std::uint32_t node = NewNode(id, NrbfNode::Kind::String);
        g_.nodes[node].text = static_cast<std::uint32_t>(g_.texts.size());
        g_.texts.push_back(std::move(text));
        return node;
      }
      case RecordType::ArraySinglePrimitive: {
        std::int32_t id = I32();
        std::size_t length = Count(NrbfLimits::kMaxArrayLength);
        return PrimitiveArray(id, length, Prim());
      }
      case RecordType::BinaryArray:
        return ReadBinaryArray(depth);
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString: {
        std::int32_t id = I32();
        std::size_t length = Count(NrbfLimits::kMaxArrayLength);
        Count(length, totalValues_);
        std::uint32_t node =
            NewNode(id, t == RecordType::ArraySingleObject ? NrbfNode::Kind::ObjectArray
                                                           : NrbfNode::Kind::StringArray);
        ReadElements(node, length, depth);
        return node;
      }
      default:
        // Also reached by a null or reference at top level, and by a message end inside an object.
        throw ParseError("unexpected record");
    }
  }

  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
  NrbfGraph g_;
  // In node order while reading; IndexIds re-sorts it by id when the ids are sparse.
  std::vector<std::pair<std::int32_t, std::uint32_t>> ids_;  // object id, node
  static constexpr std::uint32_t kNoNode = UINT32_MAX;
  std::vector<std::uint32_t> table_;  // node by id - lowest_, when ids are dense
  std::int32_t lowest_ = 0;
  std::unordered_map<std::int32_t, std::uint32_t> layoutsById_;
  std::array<std::pair<std::int32_t, std::uint32_t>, 4> recentLayouts_{
      {{0, kNoNode}, {0, kNoNode}, {0, kNoNode}, {0, kNoNode}}};
  std::size_t recentNext_ = 0;
  std::vector<Fix> fixes_;
  std::size_t totalValues_ = 0;
  std::int32_t pendingId_ = 0;
};

}  // namespace

// The error text is written only on failure and may be left out by passing null. A partly built
// graph is destroyed with the Parser, so the caller gets a complete graph or none.
std::optional<NrbfGraph> NrbfReader::Read(std::span<const std::uint8_t> bytes, std::string* error) {
  try {
    return Parser(bytes).Run();
  } catch (const ParseError& e) {
    if (error) *error = e.what();
  } catch (const std::bad_alloc&) {
    if (error) *error = "out of memory";
  }
  return std::nullopt;
}

}  // namespace engine::serialization
