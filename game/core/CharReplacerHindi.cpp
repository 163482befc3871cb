#include "core/CharReplacerHindi.h"

#include <map>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/ProcessStatics.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace {

// Parsed rule files by name: every text of a scene carries a replacer, and the file is read
// and validated (its dropped rules logged) once per run, not once per text.
std::map<std::string, std::vector<CharacterAttributesHindi>, std::less<>>& RuleFiles() {
  static std::map<std::string, std::vector<CharacterAttributesHindi>, std::less<>> files;
  return files;
}

const bool registered = engine::ProcessStatics::Register([] { RuleFiles().clear(); });

// Replaces each occurrence of `from` leftmost first, never rescanning what was put in.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  std::string out;
  std::size_t at = 0;
  for (std::size_t hit = text.find(from); hit != std::string::npos; hit = text.find(from, at)) {
    out.append(text, at, hit - at);
    out += to;
    at = hit + from.size();
  }
  if (at == 0) return;
  out.append(text, at, std::string::npos);
  text = std::move(out);
}

std::string U(const std::string& hex) {
  return CharacterAttributesHindi::Unit(hex).value_or(std::string());
}

// The replacement of a rule without a single-unit value, by its first true flag.
std::string Replacement(const CharacterAttributesHindi& r) {
  if (r.Append) return r.CharName + U(r.CharacterHexValue2);
  if (r.AppendBefore) return U(r.CharacterHexValue2) + r.CharName;
  if (r.AppendFirst) {
    std::string a = U(r.CharacterHexValue2);
    std::string n = U(r.CharName);
    if (r.CharName == "006B") return a + n;
    if (CharacterAttributesHindi::IsSpecialLabel(r.Character)) {
      std::string d = U(r.CharRetain2);
      engine::Log::Info("dot " + d);
      return r.Character == "iksii" ? n + a + r.CharRetain + d : n + a + d + r.CharRetain;
    }
    return n + a + r.CharRetain;
  }
  if (r.AppendStart) return U(r.CharName) + r.CharRetain + U(r.CharacterHexValue2);
  return r.CharName;
}

}  // namespace

std::string CharReplacerHindi::Convert(const std::vector<CharacterAttributesHindi>& rules,
                                       std::string text) {
  for (const auto& rule : rules) {
    if (!rule.CharacterHexValue.empty()) {
      std::string unit = U(rule.CharacterHexValue);
      for (const auto& c : rule.CharacterCombinations)
        if (!c.empty()) ReplaceAll(text, c, unit);
      continue;
    }
    for (const auto& c : rule.CharacterCombinations)
      if (!c.empty() && text.find(c) != std::string::npos) ReplaceAll(text, c, Replacement(rule));
  }
  return text;
}

void CharReplacerHindi::EnsureRules() {
  if (_rulesLoaded) return;
  _rulesLoaded = true;
  auto& files = RuleFiles();
  auto it = files.find(FontFile);
  if (it == files.end()) {
    auto asset = engine::Resources::Load(FontFile);
    if (!asset) return;  // no rule file: texts pass through unchanged
    it = files.emplace(FontFile, CharacterAttributesHindi::ParseList(asset->text, FontFile)).first;
  }
  _CharacterAttributes = it->second;
}

void CharReplacerHindi::LookUpWidgets() {
  if (!_Text) _Text = GetComponent<engine::Text>();
  if (!_InputField) _InputField = GetComponent<engine::InputField>();
  if (!_DropDown) _DropDown = GetComponent<engine::Dropdown>();
}

void CharReplacerHindi::OnEnable() {
  LookUpWidgets();
}

void CharReplacerHindi::Start() {
  EnsureRules();
  LookUpWidgets();
  UpdateMe();
}

void CharReplacerHindi::UpdateMe() {
  EnsureRules();
  LookUpWidgets();
  std::string text;
  if (_Text)
    text = _Text->text;
  else if (_InputField)
    text = _InputField->text();
  else if (_DropDown && _DropDown->captionText)
    text = _DropDown->captionText->text;
  // Converted text run through the rules again would be scrambled (a moved short i would be
  // moved once more), so a text this component wrote and nobody changed since is left as is.
  if (_wroteConverted && text == Convertedvalue) return;
  if (_Text) OriginalText = text;
  std::string converted = Convert(_CharacterAttributes, text);
  if (_Text) _Text->text = converted;
  if (_InputField) _InputField->SetText(converted);
  if (_DropDown && _DropDown->captionText) _DropDown->captionText->text = converted;
  Convertedvalue = std::move(converted);
  _wroteConverted = true;
}

std::string CharReplacerHindi::UpdateCustomText(const std::string& s) {
  EnsureRules();
  OriginalText = s;
  return Convert(_CharacterAttributes, s);
}

void CharReplacerHindi::UpdateTextRuntime(const std::string& text) {
  LookUpWidgets();
  if (_Text)
    _Text->text = text;
  else if (_InputField)
    _InputField->SetText(text);
  else if (_DropDown && _DropDown->captionText)
    _DropDown->captionText->text = text;
  _wroteConverted = false;  // new text, even if it reads like the last output
  UpdateMe();
}

const engine::MethodTable* CharReplacerHindi::Methods() const {
  static const engine::MethodTable table =
      engine::MethodTable().Add("UpdateMe", &CharReplacerHindi::UpdateMe);
  return &table;
}
