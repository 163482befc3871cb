#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/localization/LanguageInfo.h"

namespace platform {

// The localization package: the languages of the term tables, the current language, the
// device's language, term lookup and a language-changed event.
class ILocalization {
 public:
  using LanguageChangedListener = std::function<void(const LanguageInfo&)>;

  virtual ~ILocalization() = default;

  // In table order.
  virtual std::vector<LanguageInfo> GetLanguages() const = 0;
  // Empty name and code when there are no tables.
  virtual LanguageInfo CurrentLanguage() const = 0;
  // Selects a listed language by its name or its code. False, and the current language kept,
  // for anything else. Raises the language-changed event when the language changes.
  virtual bool SetCurrentLanguage(std::string_view nameOrCode) = 0;
  // The device's system language (its code, and the listed name for it, else the code).
  virtual LanguageInfo DeviceLanguage() const = 0;
  virtual void SetDeviceLanguage(std::string_view code) = 0;

  // The text of `term` in the language named `languageName`. False for a language that is not
  // listed, a term its table does not hold, or an empty text.
  virtual bool TryGetTranslationIn(std::string_view languageName, std::string_view term,
                                   std::string& text) const = 0;

  // Raised (on the main thread) after the current language changed.
  virtual int AddLanguageChangedListener(LanguageChangedListener listener) = 0;
  virtual void RemoveLanguageChangedListener(int token) = 0;

  // In the current language.
  bool TryGetTranslation(std::string_view term, std::string& text) const {
    return TryGetTranslationIn(CurrentLanguage().name, term, text);
  }
  // In the current language; the term itself when there is no text for it.
  std::string GetTranslation(std::string_view term) const {
    std::string text;
    return TryGetTranslation(term, text) ? text : std::string(term);
  }

  // Texts in these languages pass through the game's Devanagari glyph fixing.
  static bool NeedsGlyphFixing(std::string_view code) { return code == "hi" || code == "ne"; }
};

}  // namespace platform
