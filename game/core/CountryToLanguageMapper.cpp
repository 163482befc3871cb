/*
 * Turns a term into text in the current language. Localized finds the shared mapper, which takes
 * the language name from Source and looks the term up there; without a mapper the term comes back
 * unchanged. Hindi and Nepali texts take one more step through HindiReplacer.
 */
#include "core/CountryToLanguageMapper.h"

#include "core/CharReplacerHindi.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"
#include "platform/Services.h"
#include "platform/localization/ILocalization.h"

engine::Ref<CountryToLanguageMapper> CountryToLanguageMapper::_instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { CountryToLanguageMapper::_instance = nullptr; });
}  // namespace

CountryToLanguageMapper* CountryToLanguageMapper::GetInstance() {
  return engine::CachedInstance(_instance);
}

void CountryToLanguageMapper::Awake() {
  // The first mapper to wake keeps the role; a later one does not replace it.
  if (!_instance) _instance = this;
}

platform::ILocalization& CountryToLanguageMapper::Source() const {
  return SourceAsset ? *SourceAsset : platform::Services::Get<platform::ILocalization>();
}

std::string CountryToLanguageMapper::GetLocalizedString(std::string_view term) const {
  return GetLocalizedString(Source().CurrentLanguage().name, term);
}

std::string CountryToLanguageMapper::GetLocalizedString(std::string_view countryName,
                                                        std::string_view term) const {
  std::string translation;
  // An unlisted language, a missing term and an empty text all show the term.
  if (!Source().TryGetTranslationIn(countryName, term, translation)) return std::string(term);
  // Without a HindiReplacer these two languages fall through to the plain translation.
  if ((countryName == "Hindi" || countryName == "Nepali") && HindiReplacer)
    return HindiReplacer->UpdateCustomText(translation);
  return translation;
}

std::string CountryToLanguageMapper::Localized(std::string_view term) {
  auto* mapper = GetInstance();
  return mapper ? mapper->GetLocalizedString(term) : std::string(term);
}
