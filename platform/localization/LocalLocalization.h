#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ServiceEvent.h"
#include "platform/localization/ILocalization.h"
#include "platform/localization/LanguageTable.h"

namespace platform {

// The localization package over the shipped term tables. It remembers the player's language
// in the stored settings (the player picks it once, on first start); at start the current
// language is the remembered one, else the device's language when listed, else English, else
// the first listed.
class LocalLocalization : public ILocalization {
 public:
  // The stored setting holding the current language's code.
  static constexpr std::string_view kLanguageKey = "Localization.CurrentLanguage";

  LocalLocalization(std::vector<LanguageTable> tables, std::string deviceCode);

  // The code of the environment's LANG ("hi_IN.UTF-8" gives "hi"); "en" when it names none.
  static std::string EnvironmentLanguageCode();
  // "localization/" under the data root.
  static std::string DefaultFolder();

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
  // Index of the table whose name or code is `key`; -1 when none.
  int Find(std::string_view key) const;

  std::vector<LanguageTable> tables_;
  std::string deviceCode_;
  int current_ = -1;
  ServiceEvent<LanguageInfo> changed_;
};

}  // namespace platform
