/*
 * Lays out each record as a type byte followed by its fields in a fixed order, appended to bytes_.
 * Both full class records are built from ClassInfo, for the id and names, and MemberTypes, for the
 * types. Nothing is patched afterwards, so a count must be right when its header is written, and
 * the caller must follow it with exactly that many values. Ids are written as given, with no check
 * that they are unique or defined.
 */
#include "engine/serialization/NrbfWriter.h"

#include <stdexcept>

namespace engine::serialization {

// The length goes out low group first, with the high bit set while more groups follow: 300 becomes
// 0xAC 0x02. The do-while makes an empty string still write its single zero length byte. The size
// check comes before the first byte, so a throw leaves the buffer unchanged.
void NrbfWriter::String(std::string_view s) {
  if (s.size() > static_cast<std::size_t>(INT32_MAX)) throw std::length_error("string too long");
  auto n = static_cast<std::uint32_t>(s.size());
  do {
    std::uint8_t b = n & 0x7f;
    n >>= 7;
    if (n) b |= 0x80;
    Byte(b);
  } while (n);
  bytes_.insert(bytes_.end(), s.begin(), s.end());
}

void NrbfWriter::Header(std::int32_t rootId) {
  Record(RecordType::SerializedStreamHeader);
  Int32(rootId);
  Int32(-1);  // header id
  Int32(1);   // major version
  Int32(0);   // minor version
}

void NrbfWriter::Library(std::int32_t id, std::string_view name) {
  Record(RecordType::BinaryLibrary);
  Int32(id);
  String(name);
}

void NrbfWriter::ClassInfo(std::int32_t id, std::string_view name,
                           const std::vector<NrbfMemberType>& members) {
  Int32(id);
  String(name);
  Int32(static_cast<std::int32_t>(members.size()));
  for (const auto& m : members) String(m.name);
}

// The extra data depends on the type alone. Types that fall to the default add no bytes, not even
// a placeholder.
void NrbfWriter::AdditionalInfo(const NrbfMemberType& m) {
  switch (m.type) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray:
      Byte(static_cast<std::uint8_t>(m.primitive));
      break;
    case BinaryType::SystemClass:
      String(m.className);
      break;
    case BinaryType::Class:
      String(m.className);
      Int32(m.libraryId);
      break;
    default:
      break;
  }
}

// Two passes, because the format puts all the type bytes before the first extra data. For an Int32
// member followed by a string member that is both type bytes, then the one primitive byte.
void NrbfWriter::MemberTypes(const std::vector<NrbfMemberType>& members) {
  for (const auto& m : members) Byte(static_cast<std::uint8_t>(m.type));
  for (const auto& m : members) AdditionalInfo(m);
}

void NrbfWriter::BinaryArray(std::int32_t id, std::int32_t length, const NrbfMemberType& element) {
  Record(RecordType::BinaryArray);
  Int32(id);
  Byte(static_cast<std::uint8_t>(BinaryArrayType::Single));
  Int32(1);  // rank
  Int32(length);
  Byte(static_cast<std::uint8_t>(element.type));
  AdditionalInfo(element);
}

void NrbfWriter::ClassWithMembersAndTypes(std::int32_t id, std::string_view name,
                                          const std::vector<NrbfMemberType>& members,
                                          std::int32_t libraryId) {
  Record(RecordType::ClassWithMembersAndTypes);
  ClassInfo(id, name, members);
  MemberTypes(members);
  // The library id closes the record, after the member types; the system class record ends without
  // one.
  Int32(libraryId);
}

void NrbfWriter::SystemClassWithMembersAndTypes(std::int32_t id, std::string_view name,
                                                const std::vector<NrbfMemberType>& members) {
  Record(RecordType::SystemClassWithMembersAndTypes);
  ClassInfo(id, name, members);
  MemberTypes(members);
}

// metadataId is the id of an earlier object whose class record gave the names and types. They are
// not repeated, so the values must follow in that record's member order.
void NrbfWriter::ClassWithId(std::int32_t id, std::int32_t metadataId) {
  Record(RecordType::ClassWithId);
  Int32(id);
  Int32(metadataId);
}

void NrbfWriter::ObjectString(std::int32_t id, std::string_view value) {
  Record(RecordType::BinaryObjectString);
  Int32(id);
  String(value);
}

void NrbfWriter::MemberReference(std::int32_t id) {
  Record(RecordType::MemberReference);
  Int32(id);
}

void NrbfWriter::ObjectNull() {
  Record(RecordType::ObjectNull);
}

// Picks the shortest form that holds the count: 1 takes one byte, 255 takes two, 256 takes five.
// Zero or less writes nothing, so a caller can flush an empty run.
void NrbfWriter::NullRun(std::int32_t count) {
  if (count <= 0) return;
  if (count == 1) {
    ObjectNull();
  } else if (count < 256) {
    Record(RecordType::ObjectNullMultiple256);
    Byte(static_cast<std::uint8_t>(count));
  } else {
    Record(RecordType::ObjectNullMultiple);
    Int32(count);
  }
}

void NrbfWriter::ArraySinglePrimitive(std::int32_t id, std::int32_t length, PrimitiveType type) {
  Record(RecordType::ArraySinglePrimitive);
  Int32(id);
  Int32(length);
  Byte(static_cast<std::uint8_t>(type));
}

void NrbfWriter::ArraySingleObject(std::int32_t id, std::int32_t length) {
  Record(RecordType::ArraySingleObject);
  Int32(id);
  Int32(length);
}

void NrbfWriter::ArraySingleString(std::int32_t id, std::int32_t length) {
  Record(RecordType::ArraySingleString);
  Int32(id);
  Int32(length);
}

void NrbfWriter::MessageEnd() {
  Record(RecordType::MessageEnd);
}

}  // namespace engine::serialization
