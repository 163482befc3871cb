#pragma once

#include <bit>
#include <climits>
#include <deque>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/serialization/NrbfSchema.h"
#include "engine/serialization/NrbfWriter.h"

namespace engine::serialization {

// Writes an object graph the way the platform serializer lays it out: the root first, value
// records and enums inline (with negative ids, as the platform numbers value types), strings as
// string objects, and every class record, list, queue and array as a member reference whose
// object follows once the current one is complete. A class is described in full the first time;
// later objects of it refer back by id. A class's own library is recorded before the libraries
// its members name. Lists and queues keep the platform's backing array: a typed array of the
// element type, as long as a collection filled one element at a time would have it (4, then
// doubling), its spare slots null for class elements and default records for value elements.
// Throws std::length_error when a count does not fit the format.
class NrbfEncoder {
 public:
  explicit NrbfEncoder(const NrbfNames& names) : names_(names) { w_.Reserve(4096); }

  template <class T>
  std::vector<std::uint8_t> Encode(const T& root) {
    static_assert(detail::ByReference<T>(), "the root is a referenced object");
    std::int32_t id = NewId();
    w_.Header(id);
    WriteObject(root, id);
    while (!pending_.empty()) {
      Pending next = pending_.front();
      pending_.pop_front();
      next.write(*this, next.object, next.id, next.capacity);
    }
    w_.MessageEnd();
    return w_.Take();
  }

  // The backing-array length of a list or queue of `n` elements filled one at a time.
  static std::int32_t Capacity(std::size_t n) {
    std::int32_t length = Length(n);
    if (length == 0) return 0;
    if (length <= 4) return 4;
    if (length > (1 << 30)) return length;
    return static_cast<std::int32_t>(std::bit_ceil(static_cast<std::uint32_t>(length)));
  }

 private:
  // One address per C++ type: the key of a class already described.
  template <class T>
  struct TypeTag {
    static constexpr char tag = 0;
  };

  std::int32_t NewId() {
    if (next_ == INT32_MAX) throw std::length_error("too many objects");
    return next_++;
  }

  static std::int32_t Length(std::size_t n) {
    if (n > static_cast<std::size_t>(INT32_MAX)) throw std::length_error("array too long");
    return static_cast<std::int32_t>(n);
  }

  std::int32_t LibraryId(const std::string& name) {
    auto it = libraries_.find(name);
    if (it != libraries_.end()) return it->second;
    std::int32_t id = NewId();
    w_.Library(id, name);
    libraries_.emplace(name, id);
    return id;
  }

  NrbfMemberType Member(const char* name, const detail::MemberShape& s) {
    NrbfMemberType m;
    m.name = name;
    m.type = s.type;
    m.primitive = s.primitive;
    m.className = s.className;
    if (s.type == BinaryType::Class) m.libraryId = LibraryId(s.library);
    return m;
  }

  template <class T>
  NrbfMemberType Member(const char* name) {
    return Member(name, detail::ShapeOf<T>(names_));
  }

  // A typed array of E: the member type "E[]" and the array's element type "E".
  template <class E>
  NrbfMemberType ArrayOf(const char* name, bool asMember) {
    std::string library = detail::LibraryName<E>(names_);
    std::string type = detail::TypeName<E>(names_);
    if (asMember) type += "[]";
    if (library.empty())
      return Member(name, {BinaryType::SystemClass, PrimitiveType::None, type, {}});
    return Member(name, {BinaryType::Class, PrimitiveType::None, type, library});
  }

  // The class record header of a T: in full the first time, then by id. `members` builds the
  // member list only when it is needed.
  template <class T, class Members>
  void ClassRecord(std::int32_t id, Members&& members) {
    const void* key = &TypeTag<T>::tag;
    for (const auto& [k, first] : metadata_)
      if (k == key) {
        w_.ClassWithId(id, first);
        return;
      }
    metadata_.emplace_back(key, id);
    std::string library = detail::LibraryName<T>(names_);
    std::int32_t lib = library.empty() ? 0 : LibraryId(library);
    std::vector<NrbfMemberType> list = members();
    std::string type = detail::TypeName<T>(names_);
    if (library.empty())
      w_.SystemClassWithMembersAndTypes(id, type, list);
    else
      w_.ClassWithMembersAndTypes(id, type, list, lib);
  }

  template <class T>
  void WriteRecord(const T& v, std::int32_t id) {
    ClassRecord<T>(id, [&] {
      std::vector<NrbfMemberType> members;
      T::NrbfFields(v, [&](const char* name, const auto& f) {
        members.push_back(Member<std::remove_cvref_t<decltype(f)>>(name));
      });
      return members;
    });
    T::NrbfFields(v, [&](const char*, const auto& f) { WriteMember(f); });
  }

  template <class F>
  void WriteMember(const F& f) {
    if constexpr (detail::Primitive<F>) {
      w_.Raw(f);
    } else {
      WriteValue(f);
    }
  }

  template <class F>
  void WriteValue(const F& f) {
    if constexpr (std::is_same_v<F, std::string>) {
      w_.ObjectString(NewId(), f);
    } else if constexpr (std::is_same_v<F, std::optional<std::string>>) {
      if (!f)
        w_.ObjectNull();
      else
        w_.ObjectString(NewId(), *f);
    } else if constexpr (NrbfEnum<F>) {
      using U = std::underlying_type_t<F>;
      ClassRecord<F>(-NewId(), [&] { return std::vector<NrbfMemberType>{Member<U>("value__")}; });
      w_.Raw(static_cast<U>(f));
    } else if constexpr (!detail::ByReference<F>()) {
      WriteRecord(f, -NewId());
    } else {
      std::int32_t id = NewId();
      w_.MemberReference(id);
      // `f` lives until Encode returns: it is part of the root.
      pending_.push_back({&WriteLater<F>, &f, id, 0});
    }
  }

  // An object written once the current one is complete (no allocation per object).
  struct Pending {
    void (*write)(NrbfEncoder&, const void*, std::int32_t, std::int32_t);
    const void* object;
    std::int32_t id;
    std::int32_t capacity;
  };

  template <class F>
  static void WriteLater(NrbfEncoder& e, const void* object, std::int32_t id, std::int32_t) {
    e.WriteObject(*static_cast<const F*>(object), id);
  }

  // The backing array of a list or queue.
  template <class Seq>
  static void WriteArray(NrbfEncoder& e, const void* object, std::int32_t id,
                         std::int32_t capacity) {
    using E = typename Seq::value_type;
    const Seq& elements = *static_cast<const Seq*>(object);
    e.w_.BinaryArray(id, capacity, e.ArrayOf<E>("", false));
    for (const auto& element : elements) e.WriteValue(element);
    std::int32_t spare = capacity - Length(elements.size());
    if constexpr (detail::ByReference<E>()) {
      e.w_.NullRun(spare);
    } else {
      static const E blank{};  // outlives the message: a value record may defer members
      for (std::int32_t i = 0; i < spare; ++i) e.WriteValue(blank);
    }
  }

  template <class Seq>
  void Defer(const Seq& elements, std::int32_t id, std::int32_t capacity) {
    pending_.push_back({&WriteArray<Seq>, &elements, id, capacity});
  }

  template <class F>
  void WriteObject(const F& f, std::int32_t id) {
    if constexpr (NrbfRecord<F>) {
      WriteRecord(f, id);
    } else if constexpr (detail::List<F>) {
      using E = typename detail::VectorOf<F>::element;
      ClassRecord<F>(id, [&] {
        return std::vector<NrbfMemberType>{ArrayOf<E>("_items", true),
                                           Member<std::int32_t>("_size"),
                                           Member<std::int32_t>("_version")};
      });
      std::int32_t items = NewId();
      std::int32_t size = Length(f.size());
      w_.MemberReference(items);
      w_.Int32(size);
      w_.Int32(size);  // one change per element added
      Defer(f, items, Capacity(f.size()));
    } else if constexpr (detail::Queue<F>) {
      // Written from slot 0, so the tail wraps to 0 exactly as a full queue's does.
      using E = typename detail::DequeOf<F>::element;
      ClassRecord<F>(id, [&] {
        return std::vector<NrbfMemberType>{
            ArrayOf<E>("_array", true), Member<std::int32_t>("_head"),
            Member<std::int32_t>("_tail"), Member<std::int32_t>("_size"),
            Member<std::int32_t>("_version")};
      });
      std::int32_t items = NewId();
      std::int32_t size = Length(f.size());
      std::int32_t capacity = Capacity(f.size());
      w_.MemberReference(items);
      w_.Int32(0);
      w_.Int32(size == capacity ? 0 : size);
      w_.Int32(size);
      w_.Int32(size);  // one change per element added
      Defer(f, items, capacity);
    } else if constexpr (detail::PrimitiveArray<F>) {
      using E = typename detail::VectorOf<F>::element;
      w_.ArraySinglePrimitive(id, Length(f.size()), detail::PrimitiveOf<E>());
      for (E e : f) w_.Raw(e);
    } else {
      static_assert(detail::StringArray<F>);
      w_.ArraySingleString(id, Length(f.size()));
      std::int32_t nulls = 0;
      for (const auto& e : f) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(e)>,
                                     std::optional<std::string>>) {
          if (!e.has_value()) {
            ++nulls;
            continue;
          }
        }
        w_.NullRun(nulls);
        nulls = 0;
        WriteValue(e);
      }
      w_.NullRun(nulls);
    }
  }

  const NrbfNames& names_;
  NrbfWriter w_;
  std::int32_t next_ = 1;
  std::map<std::string, std::int32_t> libraries_;
  std::vector<std::pair<const void*, std::int32_t>> metadata_;
  std::deque<Pending> pending_;
};

}  // namespace engine::serialization
