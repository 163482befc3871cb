/*
 * Checks how Devanagari text is rewritten by a table of replacement rules, from one rule at a time
 * up to labels in a loaded scene. The first tests hand rules straight to
 * CharReplacerHindi::Convert, built in memory or read by CharacterAttributesHindi::ParseList. The
 * later ones reach the same conversion through a component, or through CountryToLanguageMapper,
 * which looks a term up in the registered localization service and passes Hindi and Nepali
 * translations to its HindiReplacer. That service is shared state, so a test registers its source
 * before it asks for a term.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/CharReplacerHindi.h"
#include "core/CharacterAttributesHindi.h"
#include "core/CountryToLanguageMapper.h"
#include "engine/Engine.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "platform/Services.h"
#include "platform/localization/LanguageFile.h"
#include "platform/localization/LocalLocalization.h"
#include "platform/localization/Localize.h"
#include "platform/testing/LocalizationDouble.h"
#include "support/EngineFixture.h"

namespace {

// UTF-8 text of the given UTF-16 units (all outside the surrogates).
std::string U(std::initializer_list<unsigned> units) {
  // Each unit is printed as four hex digits and decoded by CharacterAttributesHindi::Unit, so
  // 0x0915 becomes "0915" and then the bytes E0 A4 95. The decoded value is dereferenced without a
  // check, so pass only units that Unit can decode.
  std::string s;
  for (unsigned u : units)
    s += *CharacterAttributesHindi::Unit([&] {
      char buf[8];
      std::snprintf(buf, sizeof buf, "%04X", u);
      return std::string(buf);
    }());
  return s;
}

// The conjunct क्ष as it is stored: ka, virama, ssa. That makes three units and nine bytes, which
// a rule has to match as a whole.
const std::string kKsha = U({0x0915, 0x094D, 0x0937});

// Builds a rule that matches "C" and joins two units given in hex, `name` and the vowel sign 093F.
// `label` lands in Character, where iksii and kriy change what follows the pair.
CharacterAttributesHindi AppendFirstRule(std::string label, std::string name) {
  CharacterAttributesHindi r;
  r.Character = std::move(label);
  r.AppendFirst = true;
  r.CharName = std::move(name);
  r.CharacterHexValue2 = "093F";
  r.CharacterCombinations = {"C"};
  return r;
}

// Converter makes a replacer without loading a scene, and Shipped registers the shipped
// translations as the localization service that the mapper reads.
class DevanagariFixingTest : public testing_support::EngineFixture {
 protected:
  // A free-standing converter on a scene object; `rules` replace the shipped file's when given.
  CharReplacerHindi* Converter(const std::vector<CharacterAttributesHindi>* rules = nullptr) {
    auto* g = engine::GameObject::Create("Converter");
    auto* r = g->AddComponent<CharReplacerHindi>();
    if (rules) {
      // This name is meant to match no resource, so the rules assigned next are the ones in force.
      // They are copied, so the caller's vector need not outlive the component.
      r->FontFile = "NoSuchRuleFile";
      r->_CharacterAttributes = *rules;
    }
    return r;
  }

  std::shared_ptr<platform::ILocalization> Shipped() {
    auto source = std::make_shared<platform::LocalLocalization>(
        platform::LanguageFile::LoadFolder(platform::LocalLocalization::DefaultFolder()), "en");
    platform::Services::Set<platform::ILocalization>(source);
    return source;
  }
};

TEST_F(DevanagariFixingTest, RuleTableCases) {
  // Each case runs its rule alone, so the result shows the form of that rule and nothing of how
  // rules act on each other.
  struct Case {
    const char* what;
    CharacterAttributesHindi rule;
    std::string in, out;
  };
  CharacterAttributesHindi single;
  // A plain hex value replaces the whole match by one unit: the nine bytes of kKsha become U+E001,
  // and the dots on both sides stay.
  single.CharacterHexValue = "E001";
  single.CharacterCombinations = {kKsha};
  // Both labels write 0915 093F first and differ in what comes after: iksii puts CharRetain before
  // CharRetain2, kriy the other way round. CharRetain is taken as literal text, CharRetain2 as
  // hex.
  auto iksii = AppendFirstRule("iksii", "0915");
  iksii.CharRetain = "x";
  iksii.CharRetain2 = "0902";
  auto kriy = iksii;
  kriy.Character = "kriy";
  CharacterAttributesHindi append;
  append.Append = true;
  // With Append, the literal CharName is followed by the unit in CharacterHexValue2. The output
  // contains the matched letter again, so a scan that went back over its own output would never
  // finish.
  append.CharName = "क";
  append.CharacterHexValue2 = "093F";
  append.CharacterCombinations = {"क"};
  CharacterAttributesHindi twice;
  twice.CharName = "Z";
  // Three letters hold two overlapping matches. The scan goes on behind the first one, so a single
  // Z is written and the third letter remains.
  twice.CharacterCombinations = {"कक"};
  // The 006B case turns the order round: the sign is written before the letter k, while 0915 has
  // the sign after it.
  const std::vector<Case> cases = {
      {"single unit", single, ".." + kKsha + "..", ".." + U({0xE001}) + ".."},
      {"AppendFirst plain", AppendFirstRule("abc", "0915"), "C", U({0x0915, 0x093F})},
      {"AppendFirst iksii", iksii, "C", U({0x0915, 0x093F}) + "x" + U({0x0902})},
      {"AppendFirst kriy", kriy, "C", U({0x0915, 0x093F, 0x0902}) + "x"},
      {"AppendFirst 006B", AppendFirstRule("abc", "006B"), "C", U({0x093F}) + "k"},
      {"no rescan of inserted text", append, "कक", "किकि"},
      {"non-overlapping", twice, "ककक", "Zक"},
  };
  for (const auto& c : cases) {
    std::vector<CharacterAttributesHindi> rules = {c.rule};
    EXPECT_EQ(CharReplacerHindi::Convert(rules, c.in), c.out) << c.what;
  }
  EXPECT_TRUE(engine::Log::Contains("dot " + U({0x0902}))) << "the special labels leave a trace";
}

// Rules run one after another, each over the full output of the one before. With `first` in front,
// aab becomes bbb, then the leading bb is replaced and one b is left. In the other order there is
// no bb yet when its rule runs, so the text ends as bbb.
TEST_F(DevanagariFixingTest, LaterRulesSeeEarlierOutput) {
  CharacterAttributesHindi first, second;
  first.CharName = "b";
  first.CharacterCombinations = {"a"};
  second.CharacterHexValue = "0915";
  second.CharacterCombinations = {"bb"};
  EXPECT_EQ(CharReplacerHindi::Convert({first, second}, "aab"), "कb");
  EXPECT_EQ(CharReplacerHindi::Convert({second, first}, "aab"), "bbb");
}

TEST_F(DevanagariFixingTest, BadRulesAreDroppedAndLoggedWithTheirIndex) {
  // Records 0 to 8 each break one demand: an empty combination, a value that is not hex, one above
  // FFFF, a surrogate, Append with an empty second value, a kriy rule whose CharRetain2 is not
  // hex, no combinations, a flag that is not a boolean, and an entry that is no object. Records 9
  // and 10 are good, the latter with an empty CharacterHexValue.
  const char* file = R"([
    {"CharacterCombinations": [""], "CharName": "x"},
    {"CharacterCombinations": ["a"], "CharacterHexValue": "zz"},
    {"CharacterCombinations": ["a"], "CharacterHexValue": "10000"},
    {"CharacterCombinations": ["a"], "CharacterHexValue": "D800"},
    {"CharacterCombinations": ["a"], "Append": true, "CharacterHexValue2": ""},
    {"CharacterCombinations": ["a"], "AppendFirst": true, "Character": "kriy",
     "CharName": "0915", "CharacterHexValue2": "093F", "CharRetain2": "q"},
    {"CharacterCombinations": [], "CharName": "x"},
    {"CharacterCombinations": ["a"], "Append": "yes"},
    "not a record",
    {"CharacterCombinations": ["a"], "CharName": "b"},
    {"CharacterCombinations": ["b"], "CharacterHexValue": "", "Append": true,
     "CharacterHexValue2": "0915", "CharName": "plain"}
  ])";
  auto rules = CharacterAttributesHindi::ParseList(file, "rules");
  ASSERT_EQ(rules.size(), 2u);
  // Record 9 turns a into b and record 10 turns b into the final text, so both were kept, in file
  // order.
  EXPECT_EQ(CharReplacerHindi::Convert(rules, "a"), "plainक");
  // The space after the number keeps a message about rule 10 from passing for one about rule 1.
  for (int i = 0; i <= 8; ++i)
    EXPECT_TRUE(engine::Log::Contains("rules: rule " + std::to_string(i) + " ")) << i;
  EXPECT_FALSE(engine::Log::Contains("rule 9 "));
  // A top level that is no array, and JSON that breaks off, give an empty list and no exception.
  EXPECT_TRUE(CharacterAttributesHindi::ParseList(R"({"a": 1})", "rules").empty());
  EXPECT_TRUE(CharacterAttributesHindi::ParseList("[{", "rules").empty());
}

TEST_F(DevanagariFixingTest, NoRuleFilePassesTextThrough) {
  // The list is empty but its address is not null, so Converter still swaps the file name. With a
  // null pointer the shipped rules would apply and मिशन would come out reordered.
  std::vector<CharacterAttributesHindi> none;
  auto* r = Converter(&none);
  EXPECT_EQ(r->UpdateCustomText("मिशन"), "मिशन");
  EXPECT_EQ(r->OriginalText, "मिशन");
}

TEST_F(DevanagariFixingTest, ShippedFileLoadsWholeAndConvertsTheExamples) {
  auto* r = Converter();
  // क्ष and त्र shrink to one unit each, E001 and E002, and the sign 093F, stored behind त्र,
  // moves in front of it.
  EXPECT_EQ(r->UpdateCustomText("क्षत्रिय"), U({0xE001, 0x093F, 0xE002, 0x092F}));
  EXPECT_FALSE(r->_CharacterAttributes.empty());
  EXPECT_FALSE(engine::Log::Contains("dropped"));
  auto text = engine::Resources::Load("HindiReplacement");
  ASSERT_TRUE(text);
  // Counting the records of the raw JSON also catches a rule that was lost without a log message.
  EXPECT_EQ(r->_CharacterAttributes.size(), nlohmann::json::parse(text->text).size());
  // मिशन is stored as 092E 093F 0936 0928, and the sign trades places with the letter before it.
  // हार has no such sign and stays unchanged.
  EXPECT_EQ(r->UpdateCustomText("मिशन"), U({0x093F, 0x092E, 0x0936, 0x0928}));
  EXPECT_EQ(r->UpdateCustomText("हार"), "हार");
  EXPECT_EQ(r->UpdateCustomText("तमिल"), U({0x0924, 0x093F, 0x092E, 0x0932}));
  EXPECT_EQ(r->UpdateCustomText("मति"), U({0x092E, 0x093F, 0x0924}));
}

TEST_F(DevanagariFixingTest, EveryShippedHindiAndNepaliTermConvertsFully) {
  // The mapper reads the registered source, while the loop below loads the same folder again to
  // get the translations before conversion.
  auto source = Shipped();
  auto* g = engine::GameObject::Create("Mapper");
  auto* mapper = g->AddComponent<CountryToLanguageMapper>();
  mapper->HindiReplacer = g->AddComponent<CharReplacerHindi>();
  auto* plain = Converter();
  int checked = 0;
  for (const auto& table :
       platform::LanguageFile::LoadFolder(platform::LocalLocalization::DefaultFolder())) {
    if (table.language.name != "Hindi" && table.language.name != "Nepali") continue;
    for (const auto& [term, translation] : table.terms) {
      std::string shown = mapper->GetLocalizedString(table.language.name, term);
      EXPECT_EQ(shown, plain->UpdateCustomText(translation)) << term;
      // A virama followed by a consonant means that a conjunct was left without a rule. The two
      // characters take six bytes, and the bound keeps shown[i + 5] inside the text; shorter texts
      // are skipped. Stepping by bytes is enough, since E0 occurs in UTF-8 only as a lead byte.
      for (std::size_t i = 0; i + 5 < shown.size(); ++i) {
        // U+094D (E0 A5 8D) followed by a consonant U+0915..U+0939 (E0 A4 95..B9)
        bool virama = shown.compare(i, 3, "\xE0\xA5\x8D") == 0;
        // Where char is signed, 0x95 would read as a negative number, so the range check needs the
        // casts.
        bool consonant = shown.compare(i + 3, 2, "\xE0\xA4") == 0 &&
                         static_cast<unsigned char>(shown[i + 5]) >= 0x95 &&
                         static_cast<unsigned char>(shown[i + 5]) <= 0xB9;
        EXPECT_FALSE(virama && consonant) << table.language.name << " " << term;
      }
      ++checked;
    }
  }
  // Without a minimum, the loops would also pass on an empty folder.
  EXPECT_GE(checked, 2 * 39);
}

// The order of steps matters: one lookup runs before a mapper exists, and the raw Hindi lookup
// runs before a replacer is attached.
TEST_F(DevanagariFixingTest, LookUpFallsBackOnTheTerm) {
  auto fake = std::make_shared<platform::LocalizationDouble>();
  fake->AddLanguage("English", "en", {{"WIN", "WIN!"}, {"LEVEL", ""}});
  fake->AddLanguage("Hindi", "hi", {{"WIN", "मिशन"}});
  fake->AddLanguage("Nepali", "ne", {{"WIN", "मिशन"}});
  platform::Services::Set<platform::ILocalization>(fake);
  EXPECT_EQ(CountryToLanguageMapper::Localized("WIN"), "WIN") << "no mapper: the term";
  auto* g = engine::GameObject::Create("Mapper");
  auto* mapper = g->AddComponent<CountryToLanguageMapper>();
  EXPECT_EQ(CountryToLanguageMapper::GetInstance(), mapper);
  // The form with one argument uses the current language. WIN! stands only in the English table,
  // so English is current until SetCurrentLanguage is called.
  EXPECT_EQ(mapper->GetLocalizedString("WIN"), "WIN!");
  EXPECT_EQ(mapper->GetLocalizedString("LEVEL"), "LEVEL") << "empty translation";
  EXPECT_EQ(mapper->GetLocalizedString("TOTAL"), "TOTAL") << "unknown term";
  EXPECT_EQ(mapper->GetLocalizedString("Klingon", "WIN"), "WIN") << "unlisted language";
  EXPECT_EQ(mapper->GetLocalizedString("Hindi", "WIN"), "मिशन") << "no replacer: raw";
  mapper->HindiReplacer = g->AddComponent<CharReplacerHindi>();
  const std::string fixed = U({0x093F, 0x092E, 0x0936, 0x0928});
  EXPECT_EQ(mapper->GetLocalizedString("Hindi", "WIN"), fixed);
  EXPECT_EQ(mapper->GetLocalizedString("Nepali", "WIN"), fixed);
  fake->SetCurrentLanguage("hi");
  EXPECT_EQ(CountryToLanguageMapper::Localized("WIN"), fixed);
}

// A text localized from a component's Awake, before any replacer started, is converted.
class EarlyReader : public engine::Component {
 public:
  std::string seen;
  void Awake() override { seen = CountryToLanguageMapper::Localized("WIN"); }
};

TEST_F(DevanagariFixingTest, LookUpBeforeTheReplacerStartsIsConverted) {
  auto fake = std::make_shared<platform::LocalizationDouble>();
  fake->AddLanguage("Hindi", "hi", {{"WIN", "मिशन"}});
  platform::Services::Set<platform::ILocalization>(fake);
  engine::Ref<EarlyReader> reader;
  LoadScene("s", [&](engine::Scene&) {
    // The mapper has to exist before the reader wakes, or Localized would return the bare term.
    auto* g = engine::GameObject::Create("Mapper");
    // Since C++17 the right side of an assignment is evaluated first, so the replacer is added
    // before the mapper.
    g->AddComponent<CountryToLanguageMapper>()->HindiReplacer =
        g->AddComponent<CharReplacerHindi>();
    reader = engine::GameObject::Create("Reader")->AddComponent<EarlyReader>();
  });
  ASSERT_TRUE(reader);
  EXPECT_EQ(reader->seen, U({0x093F, 0x092E, 0x0936, 0x0928}));
}

// All four languages carry the same Devanagari string, so a different outcome can only come from
// the language code.
TEST_F(DevanagariFixingTest, LocalizedSceneTextsConvertInHindiAndNepaliOnly) {
  for (const char* code : {"hi", "ne", "en", "my"}) {
    auto fake = std::make_shared<platform::LocalizationDouble>();
    fake->AddLanguage("Hindi", "hi", {{"WIN", "मिशन"}});
    fake->AddLanguage("Nepali", "ne", {{"WIN", "मिशन"}});
    fake->AddLanguage("English", "en", {{"WIN", "मिशन"}});
    fake->AddLanguage("Burmese", "my", {{"WIN", "मिशन"}});
    fake->SetCurrentLanguage(code);
    platform::Services::Set<platform::ILocalization>(fake);
    engine::Ref<engine::Text> text;
    engine::Ref<platform::Localize> localize;
    LoadScene(std::string("s") + code, [&](engine::Scene&) {
      auto* g = engine::GameObject::Create("Label");
      text = g->AddComponent<engine::Text>();
      localize = g->AddComponent<platform::Localize>();
      localize->Term = "WIN";
      g->AddComponent<CharReplacerHindi>();
    });
    RunFrames(2);
    ASSERT_TRUE(text);
    const std::string fixed = U({0x093F, 0x092E, 0x0936, 0x0928});
    // The replacer converts once when it starts, whatever the language; converted text is not
    // converted a second time.
    EXPECT_EQ(text->text, fixed) << code;
    // Localizing again writes the translation anew, and this time the language decides whether it
    // is converted.
    localize->OnLocalize();
    bool fixes = std::string(code) == "hi" || std::string(code) == "ne";
    EXPECT_EQ(text->text, fixes ? fixed : "मिशन") << code;
  }
}

TEST_F(DevanagariFixingTest, UpdateMeWritesEveryWidgetAndUpdateTextRuntimeConverts) {
  engine::Ref<CharReplacerHindi> r;
  engine::Ref<engine::InputField> field;
  LoadScene("s", [&](engine::Scene&) {
    auto* g = engine::GameObject::Create("Field");
    field = g->AddComponent<engine::InputField>();
    r = g->AddComponent<CharReplacerHindi>();
  });
  ASSERT_TRUE(r);
  // The replacer shares its object with an InputField instead of a Text, and the converted string
  // has to reach that widget.
  r->UpdateTextRuntime("मति");
  EXPECT_EQ(field->text(), U({0x092E, 0x093F, 0x0924}));
  EXPECT_EQ(r->Convertedvalue, field->text());
  // The method is found by its name as a string, so a renamed or unregistered method would show
  // only at run time.
  EXPECT_NE(r->Methods()->Find("UpdateMe"), nullptr);
}

}  // namespace
