#pragma once

#include <string>

namespace platform {

// A language of the term tables: its display name ("Hindi") and its code ("hi").
struct LanguageInfo {
  std::string name;
  std::string code;

  friend bool operator==(const LanguageInfo&, const LanguageInfo&) = default;
};

}  // namespace platform
