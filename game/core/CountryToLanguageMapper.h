#pragma once

#include <string>

// The game's localization entry point. Only the look-up the profile calls is declared so far;
// it gives the term itself until the localization tables are wired in.
class CountryToLanguageMapper {
 public:
  static std::string GetLocalizedString(const std::string& term) { return term; }
};
