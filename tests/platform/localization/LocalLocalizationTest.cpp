/*
 * Checks the localization service that answers from tables: lookup with the term itself as
 * fallback, switching by name or code, the starting language and the device language. The tests
 * build it from small tables and a device code, except the last, which takes the registered
 * default service. The chosen language is stored outside the service object, so a choice made by
 * one instance decides where a later one starts.
 */
#include "platform/localization/LocalLocalization.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/Services.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

// English has an empty text, Hindi lacks LEVEL and Burmese has no terms at all, which covers the
// ways a lookup can miss. English stands first, and the starting-language test relies on that.
std::vector<LanguageTable> Tables() {
  return {{{"English", "en"}, {{"WIN", "WIN!"}, {"LEVEL", "LEVEL"}, {"EMPTY", ""}}},
          {{"Hindi", "hi"}, {{"WIN", "जीत"}}},
          {{"Burmese", "my"}, {}}};
}

class LocalLocalizationTest : public testing_support::EngineFixture {};

TEST_F(LocalLocalizationTest, LooksUpTermsInTheCurrentLanguageWithTheTermAsFallback) {
  LocalLocalization loc(Tables(), "en");
  EXPECT_EQ(loc.CurrentLanguage(), (LanguageInfo{"English", "en"}));
  EXPECT_EQ(loc.GetTranslation("WIN"), "WIN!");
  EXPECT_EQ(loc.GetTranslation("MISSING"), "MISSING");
  EXPECT_EQ(loc.GetTranslation("EMPTY"), "EMPTY") << "an empty text falls back to the term";
  // Filled beforehand to show that a failed lookup leaves the output argument alone.
  std::string text = "untouched";
  EXPECT_FALSE(loc.TryGetTranslation("MISSING", text));
  EXPECT_EQ(text, "untouched");

  ASSERT_TRUE(loc.SetCurrentLanguage("Hindi"));
  EXPECT_EQ(loc.GetTranslation("WIN"), "जीत");
  EXPECT_EQ(loc.GetTranslation("LEVEL"), "LEVEL") << "no English fallback, the term itself";
  EXPECT_TRUE(loc.TryGetTranslationIn("English", "WIN", text));
  EXPECT_EQ(text, "WIN!");
  EXPECT_FALSE(loc.TryGetTranslationIn("english", "WIN", text)) << "names match exactly";
}

TEST_F(LocalLocalizationTest, LanguageIsSetByNameOrCodeAndRaisesTheEventOnChangeOnly) {
  LocalLocalization loc(Tables(), "en");
  std::vector<LanguageInfo> heard;
  int token = loc.AddLanguageChangedListener([&](const LanguageInfo& l) { heard.push_back(l); });
  EXPECT_TRUE(loc.SetCurrentLanguage("my"));
  // Burmese is already current through its code, so this succeeds without an event: three
  // successful calls, two entries in heard.
  EXPECT_TRUE(loc.SetCurrentLanguage("Burmese"));
  EXPECT_FALSE(loc.SetCurrentLanguage("Klingon"));
  EXPECT_FALSE(loc.SetCurrentLanguage(""));
  EXPECT_EQ(loc.CurrentLanguage(), (LanguageInfo{"Burmese", "my"}));
  EXPECT_TRUE(loc.SetCurrentLanguage("English"));
  EXPECT_EQ(heard, (std::vector<LanguageInfo>{{"Burmese", "my"}, {"English", "en"}}));
  loc.RemoveLanguageChangedListener(token);
  // A real change from English, so a listener still attached would bring the count to 3.
  loc.SetCurrentLanguage("hi");
  EXPECT_EQ(heard.size(), 2u);
}

TEST_F(LocalLocalizationTest, StartsInTheRememberedElseDeviceElseEnglishLanguage) {
  // No language has been chosen yet, so the device code decides: hi is listed and taken, fr is not
  // and gives English.
  EXPECT_EQ(LocalLocalization(Tables(), "hi").CurrentLanguage().code, "hi");
  EXPECT_EQ(LocalLocalization(Tables(), "fr").CurrentLanguage().code, "en");
  auto noEnglish = Tables();
  noEnglish.erase(noEnglish.begin());
  EXPECT_EQ(LocalLocalization(noEnglish, "fr").CurrentLanguage().code, "hi") << "the first";
  EXPECT_EQ(LocalLocalization({}, "en").CurrentLanguage(), LanguageInfo{});
  EXPECT_EQ(LocalLocalization({}, "en").GetTranslation("WIN"), "WIN");

  // The temporary is gone at the end of this statement, so only the stored choice can carry
  // Burmese over, and it must win against the device code hi.
  LocalLocalization(Tables(), "hi").SetCurrentLanguage("Burmese");
  SimulateRestart();
  EXPECT_EQ(LocalLocalization(Tables(), "hi").CurrentLanguage().code, "my");
}

TEST_F(LocalLocalizationTest, DeviceLanguageIsSettableAndNamedWhenListed) {
  LocalLocalization loc(Tables(), "en");
  EXPECT_EQ(loc.DeviceLanguage(), (LanguageInfo{"English", "en"}));
  loc.SetDeviceLanguage("hi");
  EXPECT_EQ(loc.DeviceLanguage(), (LanguageInfo{"Hindi", "hi"}));
  // No table lists fr, so the code also serves as the name.
  loc.SetDeviceLanguage("fr");
  EXPECT_EQ(loc.DeviceLanguage(), (LanguageInfo{"fr", "fr"}));
}

TEST_F(LocalLocalizationTest, EnvironmentLanguageComesFromLang) {
  const char* saved = std::getenv("LANG");
  // Copied because setenv may invalidate the pointer from getenv. Below, saved is only tested for
  // null, which tells an unset variable from an empty one.
  std::string keep = saved ? saved : "";
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"hi_IN.UTF-8", "hi"}, {"ne_NP", "ne"}, {"C", "en"}, {"POSIX", "en"}, {"", "en"}};
  for (auto [lang, code] : cases) {
    setenv("LANG", lang, 1);
    EXPECT_EQ(LocalLocalization::EnvironmentLanguageCode(), code) << lang;
  }
  if (saved)
    setenv("LANG", keep.c_str(), 1);
  else
    unsetenv("LANG");
}

TEST_F(LocalLocalizationTest, DefaultServiceReadsTheShippedTables) {
  auto& loc = Services::Get<ILocalization>();
  // Chosen explicitly, since the starting language depends on stored and device settings.
  ASSERT_TRUE(loc.SetCurrentLanguage("English"));
  EXPECT_EQ(loc.GetTranslation("WIN"), "WIN");
  EXPECT_EQ(loc.GetTranslation("no such term"), "no such term");
  ASSERT_TRUE(loc.SetCurrentLanguage("hi"));
  EXPECT_EQ(loc.CurrentLanguage().name, "Hindi");
  EXPECT_NE(loc.GetTranslation("WIN"), "WIN");
}

}  // namespace
