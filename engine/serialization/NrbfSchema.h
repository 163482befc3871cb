#pragma once

#include <concepts>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/serialization/NrbfFormat.h"

namespace engine::serialization {

// How C++ types map onto the stream. A saved record declares its schema in its own class:
//
//   struct LevelInfo {
//     std::int32_t Level = 0;
//     static constexpr std::string_view kNrbfTypeName = "LevelInfo";
//     static constexpr bool kNrbfByReference = false;  // a value record, written inline
//     template <class S, class F>
//     static void NrbfFields(S& self, F&& field) { field("Level", self.Level); }
//   };
//
// NrbfFields lists the members in declaration order with their stream names; it serves both
// writing (S const) and reading. A record whose name depends on the game's library (a generic
// record) provides `static std::string NrbfTypeName(const NrbfNames&)` instead of the constant.
// Class records (kNrbfByReference true) are written as referenced objects, value records
// inline. An enumeration declares its stream name with a free function found by lookup on
// the enum: `constexpr std::string_view NrbfEnumName(Outer::Kind) { return "Outer+Kind"; }`.
//
// Member types: bool, the 8- to 64-bit integers, float, double; std::optional<std::string> (a
// text that may be absent: null and empty are kept apart both ways) or std::string (always
// written as a text, even when empty; a null reads as empty); enums;
// records; std::vector of a record or enum (the generic List`1), std::deque of a record or
// enum (the generic Queue`1), std::vector of a primitive (a primitive array) and std::vector
// of strings (a string array).

// The libraries that type names are qualified with.
struct NrbfNames {
  std::string gameLibrary;
};

template <class T>
concept NrbfRecord = requires {
  { T::kNrbfByReference } -> std::convertible_to<bool>;
};

template <class T>
concept NrbfEnum = std::is_enum_v<T> && requires(T e) {
  { NrbfEnumName(e) } -> std::convertible_to<std::string_view>;
};

namespace detail {

template <class T>
constexpr PrimitiveType PrimitiveOf() {
  if constexpr (std::is_same_v<T, bool>)
    return PrimitiveType::Boolean;
  else if constexpr (std::is_same_v<T, std::uint8_t>)
    return PrimitiveType::Byte;
  else if constexpr (std::is_same_v<T, std::int8_t>)
    return PrimitiveType::SByte;
  else if constexpr (std::is_same_v<T, std::int16_t>)
    return PrimitiveType::Int16;
  else if constexpr (std::is_same_v<T, std::uint16_t>)
    return PrimitiveType::UInt16;
  else if constexpr (std::is_same_v<T, std::int32_t>)
    return PrimitiveType::Int32;
  else if constexpr (std::is_same_v<T, std::uint32_t>)
    return PrimitiveType::UInt32;
  else if constexpr (std::is_same_v<T, std::int64_t>)
    return PrimitiveType::Int64;
  else if constexpr (std::is_same_v<T, std::uint64_t>)
    return PrimitiveType::UInt64;
  else if constexpr (std::is_same_v<T, float>)
    return PrimitiveType::Single;
  else if constexpr (std::is_same_v<T, double>)
    return PrimitiveType::Double;
  else
    return PrimitiveType::None;
}

template <class T>
concept Primitive = PrimitiveOf<T>()
!= PrimitiveType::None;

template <class T>
concept StringLike =
    std::is_same_v<T, std::string> || std::is_same_v<T, std::optional<std::string>>;

template <class T>
concept Element = NrbfRecord<T> || NrbfEnum<T>;

template <class T>
struct VectorOf : std::false_type {};
template <class T, class A>
struct VectorOf<std::vector<T, A>> : std::true_type {
  using element = T;
};
template <class T>
struct DequeOf : std::false_type {};
template <class T, class A>
struct DequeOf<std::deque<T, A>> : std::true_type {
  using element = T;
};

template <class T>
concept List = VectorOf<T>::value && Element<typename VectorOf<T>::element>;
template <class T>
concept Queue = DequeOf<T>::value && Element<typename DequeOf<T>::element>;
template <class T>
concept PrimitiveArray = VectorOf<T>::value && Primitive<typename VectorOf<T>::element>;
template <class T>
concept StringArray = VectorOf<T>::value && StringLike<typename VectorOf<T>::element>;

template <class T>
std::string TypeName(const NrbfNames& names);

// The library a type is recorded under; empty for the core library's system classes.
template <class T>
std::string LibraryName(const NrbfNames& names) {
  if constexpr (List<T>)
    return {};
  else if constexpr (Queue<T>)
    return std::string(kSystemLibraryName);
  else
    return names.gameLibrary;
}

// The assembly-qualified name, as generic type arguments spell it.
template <class T>
std::string QualifiedName(const NrbfNames& names) {
  std::string lib = LibraryName<T>(names);
  return TypeName<T>(names) + ", " + (lib.empty() ? std::string(kCoreLibraryName) : lib);
}

template <class T>
std::string TypeName(const NrbfNames& names) {
  if constexpr (NrbfEnum<T>) {
    return std::string(NrbfEnumName(T{}));
  } else if constexpr (List<T>) {
    return "System.Collections.Generic.List`1[[" +
           QualifiedName<typename VectorOf<T>::element>(names) + "]]";
  } else if constexpr (Queue<T>) {
    return "System.Collections.Generic.Queue`1[[" +
           QualifiedName<typename DequeOf<T>::element>(names) + "]]";
  } else if constexpr (requires { T::NrbfTypeName(names); }) {
    return std::string(T::NrbfTypeName(names));
  } else {
    return std::string(T::kNrbfTypeName);
  }
}

// A member's declared type, with its library by name.
struct MemberShape {
  BinaryType type = BinaryType::Primitive;
  PrimitiveType primitive = PrimitiveType::None;
  std::string className;
  std::string library;
};

template <class T>
MemberShape ShapeOf(const NrbfNames& names) {
  if constexpr (Primitive<T>) {
    return {BinaryType::Primitive, PrimitiveOf<T>(), {}, {}};
  } else if constexpr (StringLike<T>) {
    return {BinaryType::String, PrimitiveType::None, {}, {}};
  } else if constexpr (PrimitiveArray<T>) {
    return {BinaryType::PrimitiveArray, PrimitiveOf<typename VectorOf<T>::element>(), {}, {}};
  } else if constexpr (StringArray<T>) {
    return {BinaryType::StringArray, PrimitiveType::None, {}, {}};
  } else if constexpr (List<T>) {
    return {BinaryType::SystemClass, PrimitiveType::None, TypeName<T>(names), {}};
  } else {
    static_assert(NrbfEnum<T> || NrbfRecord<T> || Queue<T>, "type without a stream schema");
    return {BinaryType::Class, PrimitiveType::None, TypeName<T>(names), LibraryName<T>(names)};
  }
}

// Written as a referenced object rather than inline.
template <class T>
constexpr bool ByReference() {
  if constexpr (NrbfRecord<T>)
    return T::kNrbfByReference;
  else
    return List<T> || Queue<T> || PrimitiveArray<T> || StringArray<T>;
}

template <class T>
std::size_t FieldCount(T& value) {
  std::size_t n = 0;
  T::NrbfFields(value, [&](const char*, auto&) { ++n; });
  return n;
}

}  // namespace detail

// "Name, Library": how a generic record names its type argument.
template <class T>
std::string NrbfQualifiedName(const NrbfNames& names) {
  return detail::QualifiedName<T>(names);
}

}  // namespace engine::serialization
