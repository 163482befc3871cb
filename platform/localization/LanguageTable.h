#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/localization/LanguageInfo.h"

namespace platform {

// One language's terms: English term -> text shown in that language.
struct LanguageTable {
  LanguageInfo language;
  std::map<std::string, std::string, std::less<>> terms;

  // The non-empty text of `term` in the table of `languageName`; false when there is none.
  static bool Find(const std::vector<LanguageTable>& tables, std::string_view languageName,
                   std::string_view term, std::string& text) {
    for (const auto& t : tables) {
      if (t.language.name != languageName) continue;
      auto it = t.terms.find(term);
      if (it == t.terms.end() || it->second.empty()) return false;
      text = it->second;
      return true;
    }
    return false;
  }
};

}  // namespace platform
