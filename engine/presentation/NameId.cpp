/*
 * Hashes names to integer ids and remembers each id's name for the way back, with one mutex
 * guarding the table.
 */
#include "engine/presentation/NameId.h"

#include <cstdint>
#include <mutex>
#include <unordered_map>

namespace engine {

namespace {
std::unordered_map<int, std::string>& names() {
  static std::unordered_map<int, std::string> n;
  return n;
}
std::mutex& guard() {
  static std::mutex m;
  return m;
}
}  // namespace

int NameId::Of(std::string_view name) {
  // FNV-1a: deterministic across runs and platforms.
  std::uint32_t h = 2166136261u;
  for (char c : name) {
    h ^= static_cast<std::uint8_t>(c);
    h *= 16777619u;
  }
  int id = static_cast<int>(h);
  std::lock_guard lock(guard());
  // An existing entry is kept, so if two names hash alike, NameOf gives the one seen first.
  names().try_emplace(id, std::string(name));
  return id;
}

// Returns a copy, so the caller needs no lock to use it.
std::string NameId::NameOf(int id) {
  std::lock_guard lock(guard());
  auto it = names().find(id);
  return it == names().end() ? std::string() : it->second;
}

}  // namespace engine
