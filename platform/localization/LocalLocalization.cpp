/*
 * Serves translations from tables held in memory and tracks the current language as an index into
 * them, -1 when there are none. The constructor picks a start language; SetCurrentLanguage then
 * saves the choice in Prefs, moves the index and raises the change event. The device code feeds
 * only the start choice and DeviceLanguage, so setting it later leaves the current language alone.
 */
#include "platform/localization/LocalLocalization.h"

#include <cctype>
#include <cstdlib>
#include <memory>
#include <utility>

#include "engine/storage/Application.h"
#include "engine/storage/Prefs.h"
#include "platform/Services.h"
#include "platform/localization/LanguageFile.h"

namespace platform {

LocalLocalization::LocalLocalization(std::vector<LanguageTable> tables, std::string deviceCode)
    : tables_(std::move(tables)), deviceCode_(std::move(deviceCode)) {
  const std::vector<std::string> picks = {engine::Prefs::GetString(kLanguageKey), deviceCode_,
                                          "English"};
  // First match wins: with a saved "hi" not listed and a device code "fr" listed, "fr" is taken.
  // Each try overwrites current_, leaving -1 if all fail.
  for (const auto& pick : picks)
    if (!pick.empty() && (current_ = Find(pick)) >= 0) break;
  if (current_ < 0 && !tables_.empty()) current_ = 0;
}

std::string LocalLocalization::EnvironmentLanguageCode() {
  const char* lang = std::getenv("LANG");
  std::string code;
  // Stops at the first non-letter, so "pt_BR.UTF-8" gives "pt"; an unset LANG gives an empty code
  // and ends as "en".
  for (const char* p = lang ? lang : ""; *p && std::isalpha(static_cast<unsigned char>(*p)); ++p)
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
  // "C" and "POSIX" name no language; a language code has two or three letters.
  if (code.size() < 2 || code.size() > 3) return "en";
  return code;
}

std::string LocalLocalization::DefaultFolder() {
  return engine::Application::dataRoot() + "/localization";
}

std::vector<LanguageInfo> LocalLocalization::GetLanguages() const {
  std::vector<LanguageInfo> list;
  for (const auto& t : tables_) list.push_back(t.language);
  return list;
}

LanguageInfo LocalLocalization::CurrentLanguage() const {
  return current_ >= 0 ? tables_[static_cast<std::size_t>(current_)].language : LanguageInfo{};
}

bool LocalLocalization::SetCurrentLanguage(std::string_view nameOrCode) {
  int index = Find(nameOrCode);
  if (index < 0) return false;
  const LanguageInfo& picked = tables_[static_cast<std::size_t>(index)].language;
  // Saved even when the index stays the same, so a language reached by fallback becomes a stored
  // choice once picked.
  engine::Prefs::SetString(kLanguageKey, picked.code);
  if (index == current_) return true;
  // Set before the raise, so a listener that asks for CurrentLanguage gets the new one.
  current_ = index;
  LanguageInfo now = picked;  // a listener may look the language up again
  changed_.Raise(now);
  return true;
}

LanguageInfo LocalLocalization::DeviceLanguage() const {
  for (const auto& t : tables_)
    if (t.language.code == deviceCode_) return t.language;
  if (deviceCode_ == "en") return {"English", "en"};
  // An unlisted "fr" has no known name, so the code fills both fields.
  return {deviceCode_, deviceCode_};
}

void LocalLocalization::SetDeviceLanguage(std::string_view code) {
  deviceCode_ = std::string(code);
}

bool LocalLocalization::TryGetTranslationIn(std::string_view languageName, std::string_view term,
                                            std::string& text) const {
  return LanguageTable::Find(tables_, languageName, term, text);
}

int LocalLocalization::AddLanguageChangedListener(LanguageChangedListener listener) {
  return changed_.Add(std::move(listener));
}

void LocalLocalization::RemoveLanguageChangedListener(int token) {
  changed_.Remove(token);
}

// Exact, case-sensitive match on name or code; the first table in order wins and -1 means none.
int LocalLocalization::Find(std::string_view key) const {
  for (std::size_t i = 0; i < tables_.size(); ++i)
    if (tables_[i].language.name == key || tables_[i].language.code == key)
      return static_cast<int>(i);
  return -1;
}

template <>
std::shared_ptr<ILocalization> MakeLocalService<ILocalization>() {
  return std::make_shared<LocalLocalization>(
      LanguageFile::LoadFolder(LocalLocalization::DefaultFolder()),
      LocalLocalization::EnvironmentLanguageCode());
}

}  // namespace platform
