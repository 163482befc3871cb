#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine::serialization {

// Record, member-type and primitive codes of the .NET Remoting Binary Format (MS-NRBF), the
// format of the save files. Only the codes the save files use are listed; anything else in a
// stream is refused.
enum class RecordType : std::uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};

// The shapes of a BinaryArray record; the save files only hold one-dimensional arrays.
enum class BinaryArrayType : std::uint8_t {
  Single = 0,
};

enum class BinaryType : std::uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t {
  None = 0,
  Boolean = 1,
  Byte = 2,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
};

// Width in bytes of a fixed-size primitive; 0 for codes the save files never hold (Char,
// Decimal, Null, String), which the reader refuses.
constexpr std::size_t PrimitiveSize(PrimitiveType t) {
  switch (t) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte:
      return 1;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16:
      return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single:
      return 4;
    case PrimitiveType::Double:
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime:
      return 8;
    default:
      return 0;
  }
}

// The standard libraries as the platform serializer names them. Types of the core library are
// written as system classes without a library record; the generic queue lives in "System".
inline constexpr std::string_view kCoreLibraryName =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
inline constexpr std::string_view kSystemLibraryName =
    "System, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// What the reader accepts. Every length is also bounded by the bytes left in the stream.
struct NrbfLimits {
  static constexpr int kMaxDepth = 32;
  static constexpr std::size_t kMaxObjects = 1u << 16;
  static constexpr std::size_t kMaxArrayLength = 1u << 20;
  static constexpr std::size_t kMaxTotalValues = 1u << 22;
  static constexpr std::size_t kMaxMembers = 256;
  static constexpr std::size_t kMaxStringBytes = 1u << 20;
  static constexpr std::size_t kMaxLibraries = 64;
};

}  // namespace engine::serialization
