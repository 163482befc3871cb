/*
 * Turns a parsed graph into C++ values by walking both at once: the C++ type picks the branch in
 * BindValue, and the graph node must fit it. Records and enums go through ClassNode and
 * BindMember, lists and queues through ElementArray and BindElements, and these call BindValue
 * again for nested values. Failure travels up as false or a null pointer, with the message stored
 * on the way. The value count, the checked layouts and the first error belong to the decoder and
 * carry over from one Decode call to the next.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/serialization/NrbfGraph.h"
#include "engine/serialization/NrbfSchema.h"

namespace engine::serialization {

// Builds the caller's expected type from a parsed graph. Every class must carry the expected
// type name and library, every member the expected name, position and type; a null where a
// record is expected, an index outside an array or a broken queue layout is a failure. The
// first failure is kept in error().
class NrbfDecoder {
 public:
  // Only references are kept, so the graph and the names must outlive the decoder.
  NrbfDecoder(const NrbfGraph& graph, const NrbfNames& names) : g_(graph), names_(names) {}

  // The root is wrapped as an ordinary node value, so it passes the same checks as a nested
  // object. After a failure, `out` may be partly filled.
  template <class T>
  bool Decode(T& out) {
    NrbfValue root;
    root.kind = NrbfValue::Kind::Node;
    root.node = g_.root;
    return BindValue(root, out, 0);
  }

  const std::string& error() const { return error_; }

 private:
  // Later failures do not overwrite the message, so it names the innermost cause rather than a
  // caller's.
  bool Fail(const std::string& what) {
    if (error_.empty()) error_ = what;
    return false;
  }

  // Fail for functions that return a node.
  const NrbfNode* Missing(const std::string& what) {
    Fail(what);
    return nullptr;
  }

  // Null both for a value that is not a node and for an index past the node list; callers treat
  // the two alike.
  const NrbfNode* NodeOf(const NrbfValue& v) const {
    if (v.kind != NrbfValue::Kind::Node || v.node >= g_.nodes.size()) return nullptr;
    return &g_.nodes[v.node];
  }

  // One address per C++ type: which type a class layout was checked against.
  template <class T>
  struct TypeTag {
    static constexpr char tag = 0;
  };

  // Whether the layout's names and member types were already checked for F: the objects of a
  // long list share one layout, and checking it once keeps a load fast.
  template <class F>
  bool Known(std::uint32_t layout) const {
    return layout < checked_.size() && checked_[layout] == &TypeTag<F>::tag;
  }
  // A layout has one slot, holding the last type it passed for. If A and then B pass on the same
  // layout, the next A is checked in full again. The vector gets its size on first use.
  template <class F>
  void Remember(std::uint32_t layout) {
    if (checked_.size() < g_.layouts.size()) checked_.resize(g_.layouts.size(), nullptr);
    checked_[layout] = &TypeTag<F>::tag;
  }

  // The class object `v` points at, when it is an F (its type name and library) with `members`.
  // `known` tells whether its layout was checked for F before.
  template <class F>
  const NrbfNode* ClassNode(const NrbfValue& v, const std::string& library, std::size_t members,
                            bool& known) {
    const NrbfNode* n = NodeOf(v);
    if (!n || n->kind != NrbfNode::Kind::Class)
      return Missing("expected an object of " + detail::TypeName<F>(names_));
    known = Known<F>(n->layout);
    if (known) return n;
    std::string type = detail::TypeName<F>(names_);
    const NrbfClassLayout& l = g_.layouts[n->layout];
    if (l.name != type) return Missing("expected " + type + ", found " + l.name);
    // An empty `library` asks for a system class, so the flag and the library name must both
    // agree. Lists pass an empty one, queues the system library's name, records and enums the game
    // library.
    if (l.system != library.empty() || g_.LibraryOf(l) != library)
      return Missing(type + " from an unexpected library");
    if (l.memberNames.size() != members || n->count != members)
      return Missing(type + " has an unexpected member count");
    return n;
  }

  bool MemberMatches(const NrbfClassLayout& l, std::size_t i, const char* name,
                     const detail::MemberShape& s) {
    if (l.memberNames[i] != name) return Fail(l.name + ": expected member " + name);
    // The type kind is compared first, because it decides which further detail counts: the
    // primitive code for primitives and their arrays, the class name for classes, and the library
    // only for classes outside the system.
    bool ok = l.memberTypes[i] == s.type;
    if (ok && (s.type == BinaryType::Primitive || s.type == BinaryType::PrimitiveArray))
      ok = l.memberPrimitives[i] == s.primitive;
    if (ok && (s.type == BinaryType::SystemClass || s.type == BinaryType::Class))
      ok = l.memberClassNames[i] == s.className;
    if (ok && s.type == BinaryType::Class) ok = g_.Library(l.memberLibraryIds[i]) == s.library;
    return ok || Fail(l.name + ": member " + name + " has an unexpected type");
  }

  template <class F>
  bool BindMember(const NrbfNode& n, std::size_t i, const char* name, F& out, int depth,
                  bool known = false) {
    if (!known && !MemberMatches(g_.layouts[n.layout], i, name, detail::ShapeOf<F>(names_)))
      return false;
    // Primitives sit in the member value itself, so they are read directly and count towards
    // neither the depth nor the value limit.
    if constexpr (detail::Primitive<F>) {
      out = g_.Values(n)[i].As<F>();
      return true;
    } else {
      return BindValue(g_.Values(n)[i], out, depth + 1);
    }
  }

  // The `_items`/`_array` member of a list or queue of E and its elements: the platform's typed
  // array ("E[]" of E's library, or a system class for system element types), or the untyped
  // object array that earlier builds of the game wrote.
  template <class E>
  const NrbfNode* ElementArray(const NrbfNode& n, std::size_t i, const char* name) {
    const NrbfClassLayout& l = g_.layouts[n.layout];
    if (l.memberNames[i] != name) return Missing(l.name + ": expected member " + name);
    std::string element = detail::TypeName<E>(names_);
    std::string library = detail::LibraryName<E>(names_);
    bool ok = false;
    // The member names the array type and the array names its element type: for elements of class
    // Foo, the member must say "Foo[]" and the array below "Foo". An object array says nothing
    // about its elements here, so they are checked one by one when bound.
    switch (l.memberTypes[i]) {
      case BinaryType::ObjectArray:
        ok = true;
        break;
      case BinaryType::Class:
        ok =
            l.memberClassNames[i] == element + "[]" && g_.Library(l.memberLibraryIds[i]) == library;
        break;
      case BinaryType::SystemClass:
        ok = library.empty() && l.memberClassNames[i] == element + "[]";
        break;
      default:
        break;
    }
    if (!ok) return Missing(l.name + ": member " + name + " has an unexpected type");
    const NrbfNode* a = NodeOf(g_.Values(n)[i]);
    if (!a || a->kind != NrbfNode::Kind::ObjectArray) return Missing(l.name + ": no element array");
    if (a->elementKind == BinaryType::Class &&
        (g_.texts[a->elementClass] != element || g_.Library(a->elementLibraryId) != library))
      return Missing(l.name + ": array of an unexpected element type");
    if (a->elementKind == BinaryType::SystemClass &&
        (g_.texts[a->elementClass] != element || !library.empty()))
      return Missing(l.name + ": array of an unexpected element type");
    return a;
  }

  // Leaves `known` false, so name and type are checked on each call. Lists and queues are never
  // remembered, unlike records and enums.
  bool Int32Member(const NrbfNode& n, std::size_t i, const char* name, std::int32_t& out) {
    return BindMember(n, i, name, out, 0);
  }

  template <class Seq>
  bool BindElements(const NrbfNode& array, std::size_t first, std::size_t count, Seq& out,
                    int depth) {
    out.clear();
    out.resize(count);
    std::span<const NrbfValue> values = g_.Values(array);
    std::size_t length = values.size();
    // The index wraps for queues: with 8 slots, first 6 and count 4, it reads slots 6, 7, 0 and 1.
    // Lists start at 0 and do not wrap. With an empty array count is 0, so the remainder by zero
    // is not reached.
    for (std::size_t k = 0; k < count; ++k)
      if (!BindValue(values[(first + k) % length], out[k], depth + 1)) return false;
    return true;
  }

  template <class F>
  bool BindValue(const NrbfValue& v, F& out, int depth) {
    // The depth limit ends a walk through nodes that refer back to themselves. The count limit
    // covers shared nodes: an object referenced twice is built twice and counted twice.
    if (depth > NrbfLimits::kMaxDepth) return Fail("nesting too deep");
    if (++bound_ > NrbfLimits::kMaxTotalValues) return Fail("too many values");
    if constexpr (detail::StringLike<F>) {
      // Strings are the one case that accepts null; it gives a default F, which for std::string is
      // the empty string. In the other branches a null finds no node and fails.
      if (v.kind == NrbfValue::Kind::Null) {
        out = F{};
        return true;
      }
      const NrbfNode* n = NodeOf(v);
      if (!n || n->kind != NrbfNode::Kind::String) return Fail("expected a string");
      out = g_.texts[n->text];
      return true;
    } else if constexpr (NrbfEnum<F>) {
      using U = std::underlying_type_t<F>;
      bool known = false;
      // An enum arrives as a class with the single member `value__`, whose type must be the enum's
      // underlying type.
      const NrbfNode* n = ClassNode<F>(v, names_.gameLibrary, 1, known);
      if (!n) return false;
      U raw{};
      if (!BindMember(*n, 0, "value__", raw, depth, known)) return false;
      if (!known) Remember<F>(n->layout);
      out = static_cast<F>(raw);
      return true;
    } else if constexpr (NrbfRecord<F>) {
      bool known = false;
      const NrbfNode* n = ClassNode<F>(v, names_.gameLibrary, detail::FieldCount(out), known);
      if (!n) return false;
      std::size_t i = 0;
      bool ok = true;
      // NrbfFields visits the fields without a way to stop, so after a failure `ok` turns the
      // remaining calls into no-ops. The order of the fields is the order expected in the stream,
      // since `i` is the member position.
      F::NrbfFields(out, [&](const char* name, auto& f) {
        if (ok) ok = BindMember(*n, i, name, f, depth, known);
        ++i;
      });
      // Remembered only after each member has matched; doing it earlier would let later objects
      // skip checks that had not passed.
      if (ok && !known) Remember<F>(n->layout);
      return ok;
    } else if constexpr (detail::List<F>) {
      bool known = false;
      const NrbfNode* n = ClassNode<F>(v, {}, 3, known);
      if (!n) return false;
      const NrbfNode* items = ElementArray<typename detail::VectorOf<F>::element>(*n, 0, "_items");
      std::int32_t size = 0, version = 0;
      if (!items || !Int32Member(*n, 1, "_size", size) || !Int32Member(*n, 2, "_version", version))
        return false;
      // The array may be longer than the list: with 8 slots and size 5, slots 5 to 7 are spare and
      // are not read. A negative size is refused before the cast would make it huge.
      if (size < 0 || static_cast<std::size_t>(size) > items->count)
        return Fail("list size outside its array");
      return BindElements(*items, 0, static_cast<std::size_t>(size), out, depth);
    } else if constexpr (detail::Queue<F>) {
      bool known = false;
      const NrbfNode* n = ClassNode<F>(v, std::string(kSystemLibraryName), 5, known);
      if (!n) return false;
      const NrbfNode* items = ElementArray<typename detail::DequeOf<F>::element>(*n, 0, "_array");
      std::int32_t head = 0, tail = 0, size = 0, version = 0;
      if (!items || !Int32Member(*n, 1, "_head", head) || !Int32Member(*n, 2, "_tail", tail) ||
          !Int32Member(*n, 3, "_size", size) || !Int32Member(*n, 4, "_version", version))
        return false;
      auto length = static_cast<std::int64_t>(items->count);
      bool ok = head >= 0 && tail >= 0 && size >= 0 && size <= length;
      // An empty array has no valid slot, so head and tail must be 0; this also keeps the
      // remainder below away from zero.
      if (ok && length == 0) ok = head == 0 && tail == 0;
      // The tail is the slot after the last element: length 8, head 6 and size 4 need tail 2. A
      // full queue has tail equal to head, as an empty one does, and size tells them apart.
      if (ok && length > 0) ok = head < length && tail < length && (head + size) % length == tail;
      if (!ok) return Fail("queue layout outside its array");
      return BindElements(*items, static_cast<std::size_t>(head), static_cast<std::size_t>(size),
                          out, depth);
    } else if constexpr (detail::PrimitiveArray<F>) {
      using E = typename detail::VectorOf<F>::element;
      const NrbfNode* n = NodeOf(v);
      // The element type must match exactly; an array of 32-bit integers is not widened for a
      // 64-bit target. The whole array counts as one value towards the limit.
      if (!n || n->kind != NrbfNode::Kind::PrimitiveArray ||
          n->elementType != detail::PrimitiveOf<E>())
        return Fail("expected a primitive array");
      out.clear();
      out.reserve(n->count);
      for (const auto& e : g_.Values(*n)) out.push_back(e.As<E>());
      return true;
    } else {
      static_assert(detail::StringArray<F>, "type without a stream schema");
      const NrbfNode* n = NodeOf(v);
      if (!n || n->kind != NrbfNode::Kind::StringArray) return Fail("expected a string array");
      // Each string goes through BindValue, so null elements follow the string rule above and each
      // one counts towards the limit.
      return BindElements(*n, 0, n->count, out, depth);
    }
  }

  const NrbfGraph& g_;
  const NrbfNames& names_;
  std::string error_;
  std::size_t bound_ = 0;
  // Indexed by layout number; holds the TypeTag address of the type last checked, or null.
  std::vector<const void*> checked_;
};

}  // namespace engine::serialization
