#include <cstdint>
#include <cstdlib>
#include <span>

#include "FuzzRecord.h"

using engine::serialization::NrbfSerializer;

// Any input must read cleanly or fail cleanly; whatever reads must write back to a message
// that reads again and writes the same bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Envelope<FUZZ_RECORD> first;
  if (!NrbfSerializer::Deserialize(std::span(data, size), fuzz::Names(), first)) return 0;
  auto bytes = NrbfSerializer::Serialize(first, fuzz::Names());
  fuzz::Envelope<FUZZ_RECORD> second;
  if (!NrbfSerializer::Deserialize(bytes, fuzz::Names(), second)) std::abort();
  if (NrbfSerializer::Serialize(second, fuzz::Names()) != bytes) std::abort();
  return 0;
}
