#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/localization/LanguageTable.h"

namespace platform {

// The term tables shipped in "localization/" under the data root, one JSON file per language,
// named after its code:
//   en.json: {"name": "English", "code": "en", "terms": {"WIN": "WIN", ...}}
// `name` and `code` are non-empty texts, `code` equals the file's name, and every term maps
// to a text. A file that breaks any of this is reported with its name and field and skipped.
class LanguageFile {
 public:
  // `fileName` names the file in reports and must match the code.
  static std::optional<LanguageTable> Parse(std::string_view text, const std::string& fileName);
  // Every "*.json" of `folder` in file-name order; a language whose name or code an earlier
  // file already uses is reported and skipped. A missing folder gives no languages.
  static std::vector<LanguageTable> LoadFolder(const std::string& folder);
};

}  // namespace platform
