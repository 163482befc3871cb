/*
 * Keeps languages as an in-memory list of tables, with the current one held as an index into it.
 * Overridden calls other than CurrentLanguage pass through `script` first. Where a method ignores
 * the result of Enter, a scripted failure that does not throw leaves its behaviour unchanged.
 * Listeners hear of a language change only when the index really moves.
 */
#include "platform/testing/LocalizationDouble.h"

#include <utility>

namespace platform {

void LocalizationDouble::AddLanguage(std::string name, std::string code,
                                     std::map<std::string, std::string, std::less<>> terms) {
  tables_.push_back({{std::move(name), std::move(code)}, std::move(terms)});
}

std::vector<LanguageInfo> LocalizationDouble::GetLanguages() const {
  script.Enter("GetLanguages");
  std::vector<LanguageInfo> list;
  for (const auto& t : tables_) list.push_back(t.language);
  return list;
}

// The index starts at 0, so with no languages added it is out of range and a default LanguageInfo
// is returned.
LanguageInfo LocalizationDouble::CurrentLanguage() const {
  // Not recorded: every lookup asks for it, and the log would drown in it.
  return current_ < tables_.size() ? tables_[current_].language : LanguageInfo{};
}

bool LocalizationDouble::SetCurrentLanguage(std::string_view nameOrCode) {
  if (!script.Enter("SetCurrentLanguage", std::string(nameOrCode))) return false;
  for (std::size_t i = 0; i < tables_.size(); ++i) {
    // Either the name or the code may match, compared exactly. If several tables match, the one
    // added first wins.
    if (tables_[i].language.name != nameOrCode && tables_[i].language.code != nameOrCode) continue;
    bool changed = i != current_;
    // Set before the event, so a listener that asks for the current language gets the new one.
    current_ = i;
    if (changed) {
      // A copy, so the value passed on stays valid even if a listener adds a language and tables_
      // reallocates.
      LanguageInfo now = tables_[i].language;
      changed_.Raise(now);
    }
    // Choosing the language that is already current also succeeds, just without an event.
    return true;
  }
  return false;
}

LanguageInfo LocalizationDouble::DeviceLanguage() const {
  script.Enter("DeviceLanguage");
  for (const auto& t : tables_)
    if (t.language.code == deviceCode_) return t.language;
  // A device language that was never added is still reported, with its code doubling as its name.
  return {deviceCode_, deviceCode_};
}

void LocalizationDouble::SetDeviceLanguage(std::string_view code) {
  if (script.Enter("SetDeviceLanguage", std::string(code))) deviceCode_ = std::string(code);
}

bool LocalizationDouble::TryGetTranslationIn(std::string_view languageName, std::string_view term,
                                             std::string& text) const {
  // A scripted failure returns before the lookup, leaving `text` as the caller passed it.
  if (!script.Enter("TryGetTranslationIn", std::string(languageName) + "," + std::string(term)))
    return false;
  return LanguageTable::Find(tables_, languageName, term, text);
}

int LocalizationDouble::AddLanguageChangedListener(LanguageChangedListener listener) {
  script.Enter("AddLanguageChangedListener");
  return changed_.Add(std::move(listener));
}

void LocalizationDouble::RemoveLanguageChangedListener(int token) {
  script.Enter("RemoveLanguageChangedListener");
  changed_.Remove(token);
}

}  // namespace platform
