#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ServiceEvent.h"
#include "platform/localization/ILocalization.h"
#include "platform/localization/LanguageTable.h"
#include "platform/testing/CallScript.h"

namespace platform {

// A localization package for tests: languages and terms are added in code, nothing is stored,
// every call is recorded in `script`, and a call fails or throws where the script says (a
// failed lookup finds nothing; a failed language change changes nothing and returns false).
// The first language added becomes the current one.
class LocalizationDouble : public ILocalization {
 public:
  mutable CallScript script;

  void AddLanguage(std::string name, std::string code,
                   std::map<std::string, std::string, std::less<>> terms = {});
  std::size_t languageChangedListenerCount() const { return changed_.size(); }

  std::vector<LanguageInfo> GetLanguages() const override;
  LanguageInfo CurrentLanguage() const override;
  bool SetCurrentLanguage(std::string_view nameOrCode) override;
  LanguageInfo DeviceLanguage() const override;
  void SetDeviceLanguage(std::string_view code) override;
  bool TryGetTranslationIn(std::string_view languageName, std::string_view term,
                           std::string& text) const override;
  int AddLanguageChangedListener(LanguageChangedListener listener) override;
  void RemoveLanguageChangedListener(int token) override;

 private:
  std::vector<LanguageTable> tables_;
  std::size_t current_ = 0;
  std::string deviceCode_ = "en";
  ServiceEvent<LanguageInfo> changed_;
};

}  // namespace platform
