#pragma once

#include <string>
#include <string_view>

namespace engine {

// Interned names for shader properties and animator parameters. An id is a stable hash of the
// name, so ids cached in statics by game code stay valid across simulated restarts; the table
// of names seen is append-only and never reset.
class NameId {
 public:
  static int Of(std::string_view name);
  // The name behind an id, or an empty string for an id never produced by Of.
  static std::string NameOf(int id);
};

}  // namespace engine
