#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serialization/NrbfFormat.h"

namespace engine::serialization {

static_assert(std::endian::native == std::endian::little,
              "the stream is little-endian and written by copying values");

// The type of one class member as it appears in a class record's member-type list.
struct NrbfMemberType {
  std::string name;
  BinaryType type = BinaryType::Primitive;
  PrimitiveType primitive = PrimitiveType::None;  // Primitive and PrimitiveArray
  std::string className;                          // SystemClass and Class
  std::int32_t libraryId = 0;                     // Class
};

// Writes MS-NRBF records one after another into a byte buffer. It knows the record layouts,
// not object graphs: the caller picks ids, orders the records and writes member values in the
// order of the member list it declared.
class NrbfWriter {
 public:
  void Header(std::int32_t rootId);
  void Library(std::int32_t id, std::string_view name);
  void ClassWithMembersAndTypes(std::int32_t id, std::string_view name,
                                const std::vector<NrbfMemberType>& members, std::int32_t libraryId);
  void SystemClassWithMembersAndTypes(std::int32_t id, std::string_view name,
                                      const std::vector<NrbfMemberType>& members);
  void ClassWithId(std::int32_t id, std::int32_t metadataId);
  void ObjectString(std::int32_t id, std::string_view value);
  void MemberReference(std::int32_t id);
  void ObjectNull();
  // `count` nulls as one record: ObjectNull, ObjectNullMultiple256 or ObjectNullMultiple.
  void NullRun(std::int32_t count);
  // Array headers; the elements follow (raw values for primitives, records otherwise).
  void ArraySinglePrimitive(std::int32_t id, std::int32_t length, PrimitiveType type);
  void ArraySingleObject(std::int32_t id, std::int32_t length);
  void ArraySingleString(std::int32_t id, std::int32_t length);
  // A one-dimensional typed array; `element` gives the element type (its name is unused).
  void BinaryArray(std::int32_t id, std::int32_t length, const NrbfMemberType& element);
  void MessageEnd();

  // Raw values, little-endian.
  template <class T>
  void Raw(T value) {
    static_assert(std::is_trivially_copyable_v<T>);
    std::uint8_t b[sizeof(T)];
    std::memcpy(b, &value, sizeof(T));
    bytes_.insert(bytes_.end(), b, b + sizeof(T));
  }
  void Byte(std::uint8_t b) { bytes_.push_back(b); }
  void Int32(std::int32_t v) { Raw(v); }
  // A length-prefixed string: its UTF-8 byte count in 7-bit groups, then the bytes.
  void String(std::string_view s);

  void Reserve(std::size_t n) { bytes_.reserve(n); }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }
  std::vector<std::uint8_t> Take() { return std::move(bytes_); }

 private:
  void Record(RecordType t) { Byte(static_cast<std::uint8_t>(t)); }
  void ClassInfo(std::int32_t id, std::string_view name,
                 const std::vector<NrbfMemberType>& members);
  void MemberTypes(const std::vector<NrbfMemberType>& members);
  void AdditionalInfo(const NrbfMemberType& m);

  std::vector<std::uint8_t> bytes_;
};

}  // namespace engine::serialization
