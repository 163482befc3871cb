#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace platform {
class ILocalization;
}
class CharReplacerHindi;

// The game's text lookup: a term's text in the current language, the term itself when there is
// none, Hindi and Nepali texts fixed for the game's font.
class CountryToLanguageMapper : public engine::Component {
 public:
  static engine::Ref<CountryToLanguageMapper> _instance;
  static CountryToLanguageMapper* GetInstance();

  // The language source; the platform's localization service when not set.
  std::shared_ptr<platform::ILocalization> SourceAsset;
  engine::Ref<CharReplacerHindi> HindiReplacer;

  void Awake() override;

  std::string GetLocalizedString(std::string_view term) const;
  std::string GetLocalizedString(std::string_view countryName, std::string_view term) const;

  // The text of `term` in the current language through the scene's mapper; the term itself
  // when the scene has none.
  static std::string Localized(std::string_view term);

 private:
  platform::ILocalization& Source() const;
};
