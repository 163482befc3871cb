#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/localization/LanguageInfo.h"

namespace platform {

// One language's terms: English term -> text shown in that language.
struct LanguageTable {
  LanguageInfo language;
  std::map<std::string, std::string, std::less<>> terms;
};

}  // namespace platform
