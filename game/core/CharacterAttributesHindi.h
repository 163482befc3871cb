#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One glyph-fixing rule for Devanagari text: which character sequences it rewrites and what
// it writes instead. Read from the rule file, whose keys are the field names.
struct CharacterAttributesHindi {
  std::string Character;
  bool Append = false;
  bool AppendBefore = false;
  bool AppendFirst = false;
  bool AppendStart = false;
  std::vector<std::string> CharacterCombinations;
  std::string CharacterHexValue;
  std::string CharacterHexValue2;
  std::string CharRetain;
  std::string CharRetain2;
  std::string CharName;

  // The labels whose AppendFirst replacement carries the unit of CharRetain2.
  static bool IsSpecialLabel(std::string_view label);

  // The UTF-8 text of the one UTF-16 unit whose value the hexadecimal text names; nothing for
  // an empty or non-hexadecimal text, a value above FFFF or a surrogate.
  static std::optional<std::string> Unit(std::string_view hex);

  // The unit texts the rule's replacement is built from (see the replacer's rule engine).
  std::vector<const std::string*> UsedUnits() const;

  // The rules of a rule file (a JSON array of records), in file order. A record with a field of
  // the wrong type, no combination or an empty one, or a used unit text that names no unit is
  // dropped and logged with its index; anything but an array gives no rules. `fileName` names
  // the file in the log.
  static std::vector<CharacterAttributesHindi> ParseList(std::string_view json,
                                                         std::string_view fileName);
};
