/*
 * Turns the JSON text of a rule file into a list of checked substitution rules. ParseList hands
 * each record to Read, which copies and type-checks the fields, then asks UsedUnits which
 * hexadecimal texts this kind of rule needs and Unit whether each one names a character. A record
 * with a complaint is logged and dropped, and the others keep their order. Code that applies the
 * rules can therefore count on each used unit text being convertible.
 */
#include "core/CharacterAttributesHindi.h"

#include <array>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace {

// The size has to match the list: a spare slot would hold an empty label and so match rules that
// have no Character.
constexpr std::array<std::string_view, 12> kSpecialLabels = {"ndh",    "ravo",   "ravi",  "rathi",
                                                             "shki",   "kriy",   "iksii", "dhrii",
                                                             "sthree", "skriya", "nkriy", "ktrii"};

// Handles values up to FFFF in one to three bytes, which Unit guarantees. For example 0x0915 takes
// the last branch and gives E0 A4 95.
std::string Utf8(unsigned cp) {
  std::string s;
  if (cp < 0x80) {
    s += static_cast<char>(cp);
  } else if (cp < 0x800) {
    s += static_cast<char>(0xC0 | (cp >> 6));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    s += static_cast<char>(0xE0 | (cp >> 12));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return s;
}

// Reads one field into `out`; false when present with another type.
bool ReadText(const nlohmann::json& j, const char* key, std::string& out) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return true;
  if (!it->is_string()) return false;
  out = it->get<std::string>();
  return true;
}

// A missing or null key is accepted and leaves the default, so a record needs to list only the
// flags it sets.
bool ReadFlag(const nlohmann::json& j, const char* key, bool& out) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return true;
  if (!it->is_boolean()) return false;
  out = it->get<bool>();
  return true;
}

// Why the record cannot be a rule; empty when it can.
std::string Read(const nlohmann::json& j, CharacterAttributesHindi& r) {
  if (!j.is_object()) return "is not a record";
  if (!ReadText(j, "Character", r.Character) || !ReadText(j, "CharName", r.CharName) ||
      !ReadText(j, "CharacterHexValue", r.CharacterHexValue) ||
      !ReadText(j, "CharacterHexValue2", r.CharacterHexValue2) ||
      !ReadText(j, "CharRetain", r.CharRetain) || !ReadText(j, "CharRetain2", r.CharRetain2))
    return "has a text field that is not a text";
  if (!ReadFlag(j, "Append", r.Append) || !ReadFlag(j, "AppendBefore", r.AppendBefore) ||
      !ReadFlag(j, "AppendFirst", r.AppendFirst) || !ReadFlag(j, "AppendStart", r.AppendStart))
    return "has a flag that is not true or false";
  auto combos = j.find("CharacterCombinations");
  if (combos == j.end() || !combos->is_array() || combos->empty()) return "has no combination";
  for (const auto& c : *combos) {
    // An empty search text would be found at every position, so it cannot serve as a combination.
    if (!c.is_string() || c.get_ref<const std::string&>().empty())
      return "has an empty or non-text combination";
    r.CharacterCombinations.push_back(c.get<std::string>());
  }
  // Must come after the fields and flags are read, since UsedUnits chooses by them. A bad text in
  // a field this kind of rule does not use is let through.
  for (const std::string* unit : r.UsedUnits())
    if (!CharacterAttributesHindi::Unit(*unit))
      return "has a unit text \"" + *unit + "\" that names no UTF-16 unit";
  return {};
}

}  // namespace

bool CharacterAttributesHindi::IsSpecialLabel(std::string_view label) {
  for (auto l : kSpecialLabels)
    if (l == label) return true;
  return false;
}

std::optional<std::string> CharacterAttributesHindi::Unit(std::string_view hex) {
  if (hex.empty()) return std::nullopt;
  unsigned value = 0;
  for (char c : hex) {
    unsigned d;
    if (c >= '0' && c <= '9')
      d = static_cast<unsigned>(c - '0');
    else if (c >= 'a' && c <= 'f')
      d = static_cast<unsigned>(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F')
      d = static_cast<unsigned>(c - 'A' + 10);
    else
      return std::nullopt;
    value = value * 16 + d;
    // Checked after each digit, so value stays small enough for the next step and a long text
    // cannot overflow it: "10000" fails at its fifth digit, while leading zeros do no harm.
    if (value > 0xFFFF) return std::nullopt;
  }
  // Surrogates are halves of a UTF-16 pair and have no UTF-8 form of their own.
  if (value >= 0xD800 && value <= 0xDFFF) return std::nullopt;
  return Utf8(value);
}

// The order of these tests must mirror the replacer's: CharacterHexValue outranks the flags, then
// the first true flag wins. With both Append and AppendFirst set, only CharacterHexValue2 is
// needed. A rule with neither value nor flag writes CharName as it stands and needs no unit. The
// pointers refer to this rule's own fields, so they must not outlive it.
std::vector<const std::string*> CharacterAttributesHindi::UsedUnits() const {
  if (!CharacterHexValue.empty()) return {&CharacterHexValue};
  if (Append || AppendBefore) return {&CharacterHexValue2};
  if (AppendFirst) {
    if (IsSpecialLabel(Character)) return {&CharName, &CharacterHexValue2, &CharRetain2};
    return {&CharName, &CharacterHexValue2};
  }
  if (AppendStart) return {&CharName, &CharacterHexValue2};
  return {};
}

std::vector<CharacterAttributesHindi> CharacterAttributesHindi::ParseList(
    std::string_view json, std::string_view fileName) {
  std::vector<CharacterAttributesHindi> rules;
  nlohmann::json root;
  try {
    root = nlohmann::json::parse(json);
  } catch (const std::exception&) {
    engine::Log::Error(std::string(fileName) + ": not valid JSON; no glyph rules");
    return rules;
  }
  if (!root.is_array()) {
    engine::Log::Error(std::string(fileName) + ": not a JSON array; no glyph rules");
    return rules;
  }
  for (std::size_t i = 0; i < root.size(); ++i) {
    // A fresh rule for each record, so fields read before a failure cannot leak into the next one.
    CharacterAttributesHindi rule;
    std::string why = Read(root[i], rule);
    if (!why.empty()) {
      // The index counts from zero and includes dropped records, so "rule 3" is the fourth record
      // of the file.
      engine::Log::Error(std::string(fileName) + ": rule " + std::to_string(i) + " " + why +
                         "; dropped");
      continue;
    }
    rules.push_back(std::move(rule));
  }
  return rules;
}
