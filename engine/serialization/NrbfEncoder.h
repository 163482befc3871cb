#pragma once

#include <climits>
#include <deque>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/serialization/NrbfSchema.h"
#include "engine/serialization/NrbfWriter.h"

namespace engine::serialization {

// Writes an object graph the way the platform serializer lays it out: the root first, value
// records and enums inline, strings as string objects, and every class record, list, queue
// and array as a member reference whose object follows once the current one is complete.
// A class is described in full the first time; later objects of it refer back by id.
// Throws std::length_error when a count does not fit the format.
class NrbfEncoder {
 public:
  explicit NrbfEncoder(const NrbfNames& names) : names_(names) {}

  template <class T>
  std::vector<std::uint8_t> Encode(const T& root) {
    static_assert(detail::ByReference<T>(), "the root is a referenced object");
    std::int32_t id = NewId();
    w_.Header(id);
    WriteObject(root, id);
    while (!pending_.empty()) {
      auto next = std::move(pending_.front());
      pending_.pop_front();
      next();
    }
    w_.MessageEnd();
    return w_.Take();
  }

 private:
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

  // The class record header; any library record it needs is written before it.
  void ClassRecord(std::int32_t id, const std::string& type, const std::string& library,
                   const std::vector<NrbfMemberType>& members) {
    auto it = metadata_.find(type);
    if (it != metadata_.end()) {
      w_.ClassWithId(id, it->second);
      return;
    }
    metadata_.emplace(type, id);
    if (library.empty()) {
      w_.SystemClassWithMembersAndTypes(id, type, members);
    } else {
      std::int32_t lib = LibraryId(library);
      w_.ClassWithMembersAndTypes(id, type, members, lib);
    }
  }

  template <class T>
  void WriteRecord(const T& v, std::int32_t id) {
    std::vector<NrbfMemberType> members;
    T::NrbfFields(v, [&](const char* name, const auto& f) {
      members.push_back(Member<std::remove_cvref_t<decltype(f)>>(name));
    });
    ClassRecord(id, detail::TypeName<T>(names_), detail::LibraryName<T>(names_), members);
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
      if (f.empty())
        w_.ObjectNull();
      else
        w_.ObjectString(NewId(), f);
    } else if constexpr (std::is_same_v<F, std::optional<std::string>>) {
      if (!f)
        w_.ObjectNull();
      else
        w_.ObjectString(NewId(), *f);
    } else if constexpr (NrbfEnum<F>) {
      using U = std::underlying_type_t<F>;
      std::vector<NrbfMemberType> members{Member<U>("value__")};
      ClassRecord(NewId(), detail::TypeName<F>(names_), detail::LibraryName<F>(names_), members);
      w_.Raw(static_cast<U>(f));
    } else if constexpr (!detail::ByReference<F>()) {
      WriteRecord(f, NewId());
    } else {
      std::int32_t id = NewId();
      w_.MemberReference(id);
      const F* p = &f;  // lives until Encode returns: it is part of the root
      pending_.push_back([this, p, id] { WriteObject(*p, id); });
    }
  }

  template <class Seq>
  void Defer(const Seq& elements, std::int32_t id) {
    const Seq* p = &elements;
    pending_.push_back([this, p, id] {
      w_.ArraySingleObject(id, Length(p->size()));
      for (const auto& e : *p) WriteValue(e);
    });
  }

  template <class F>
  void WriteObject(const F& f, std::int32_t id) {
    if constexpr (NrbfRecord<F>) {
      WriteRecord(f, id);
    } else if constexpr (detail::List<F>) {
      ClassRecord(id, detail::TypeName<F>(names_), {},
                  {Member("_items", {BinaryType::ObjectArray, PrimitiveType::None, {}, {}}),
                   Member<std::int32_t>("_size"), Member<std::int32_t>("_version")});
      std::int32_t items = NewId();
      w_.MemberReference(items);
      w_.Int32(Length(f.size()));
      w_.Int32(0);
      Defer(f, items);
    } else if constexpr (detail::Queue<F>) {
      // Written packed from slot 0, so the tail wraps to 0 exactly as a full queue's does.
      ClassRecord(id, detail::TypeName<F>(names_), std::string(kSystemLibraryName),
                  {Member("_array", {BinaryType::ObjectArray, PrimitiveType::None, {}, {}}),
                   Member<std::int32_t>("_head"), Member<std::int32_t>("_tail"),
                   Member<std::int32_t>("_size"), Member<std::int32_t>("_version")});
      std::int32_t items = NewId();
      w_.MemberReference(items);
      w_.Int32(0);
      w_.Int32(0);
      w_.Int32(Length(f.size()));
      w_.Int32(0);
      Defer(f, items);
    } else if constexpr (detail::PrimitiveArray<F>) {
      using E = typename detail::VectorOf<F>::element;
      w_.ArraySinglePrimitive(id, Length(f.size()), detail::PrimitiveOf<E>());
      for (E e : f) w_.Raw(e);
    } else {
      static_assert(detail::StringArray<F>);
      w_.ArraySingleString(id, Length(f.size()));
      std::int32_t nulls = 0;
      for (const auto& e : f) {
        bool isNull;
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(e)>, std::string>)
          isNull = e.empty();
        else
          isNull = !e.has_value();
        if (isNull) {
          ++nulls;
          continue;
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
  std::map<std::string, std::int32_t> metadata_;
  std::deque<std::function<void()>> pending_;
};

}  // namespace engine::serialization
