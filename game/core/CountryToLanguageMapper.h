#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"

// The game's text lookup. Only the static look-up the screens call so far; until the language
// tables come it answers with the term itself, which is also its fallback.
class CountryToLanguageMapper : public engine::Component {
 public:
  static std::string Localized(std::string_view term) { return std::string(term); }
};
