#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/CharacterAttributesHindi.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
class InputField;
class Dropdown;
}  // namespace engine

// Rewrites Devanagari text by the rule file's substitution rules so that the game's font shows
// conjuncts, half forms, reph and the short i in their right shapes. Sits on a text, input
// field or drop-down (converting it in place), or stands free as a converter.
class CharReplacerHindi : public engine::Component {
 public:
  std::vector<CharacterAttributesHindi> _CharacterAttributes;
  engine::Ref<engine::Text> _Text;
  engine::Ref<engine::InputField> _InputField;
  engine::Ref<engine::Dropdown> _DropDown;
  std::string FontFile = "HindiReplacement";
  std::string Value;
  std::string Convertedvalue;
  std::string OriginalText;

  void OnEnable() override;
  void Start() override;

  // Converts the text of its own text, input field or drop-down caption in place.
  void UpdateMe();
  // The conversion of `s`, which is kept as OriginalText.
  std::string UpdateCustomText(const std::string& s);
  // Puts `text` on its text, else input field, else drop-down caption, then converts it.
  void UpdateTextRuntime(const std::string& text);

  // Every rule in order over `text`.
  static std::string Convert(const std::vector<CharacterAttributesHindi>& rules, std::string text);

  const engine::MethodTable* Methods() const override;

 private:
  // The rules come from the rule file the first time they are needed, so a text converted
  // from another component's Awake or Start, before this one starts, is converted too.
  void EnsureRules();
  void LookUpWidgets();

  bool _rulesLoaded = false;
  bool _wroteConverted = false;
};
