/*
 * Checks the component that shows a term in the current language, writes it again on each language
 * change, and calls UpdateMe on its object in Hindi and Nepali. SetUp registers a double with four
 * languages; Build then loads a scene whose label writes into shown and whose probe records each
 * UpdateMe call. Tests switch languages on the double and compare those two records. The service
 * has to be registered before Build, because the label localizes and subscribes when it is
 * enabled.
 */
#include "platform/localization/Localize.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "platform/Services.h"
#include "platform/localization/LocalLocalization.h"
#include "platform/testing/LocalizationDouble.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

// Stands in for the game's Devanagari fixer: records what the text held when UpdateMe ran.
class UpdateMeProbe : public engine::Component {
 public:
  std::vector<std::string> seen;
  engine::Ref<Localize> source;
  // Reads the text at the moment of the call, so a call made too early would record the old text.
  // Each call adds one entry, so the size also counts calls.
  void UpdateMe() { seen.push_back(source ? source->localizedText : "?"); }
  const engine::MethodTable* Methods() const override {
    // A function-local static, so the returned pointer stays valid after the call.
    static const engine::MethodTable table =
        engine::MethodTable().Add("UpdateMe", &UpdateMeProbe::UpdateMe);
    return &table;
  }
};

class LocalizeTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    fake->AddLanguage("English", "en", {{"WIN", "WIN!"}});
    fake->AddLanguage("Hindi", "hi", {{"WIN", "जीत"}});
    fake->AddLanguage("Nepali", "ne", {{"WIN", "जित"}});
    fake->AddLanguage("Burmese", "my", {{"WIN", "အနိုင်"}});
    Services::Set<ILocalization>(fake);
  }

  // A scene with one localized text carrying the probe.
  void Build(std::string term = "WIN") {
    LoadScene("s", [this, term](engine::Scene&) {
      auto* g = engine::GameObject::Create("Label");
      auto* loc = g->AddComponent<Localize>();
      // Term and Output are set after AddComponent, yet shown holds exactly one text after Build:
      // the first localization comes only once this builder has filled them in.
      loc->Term = term;
      loc->Output = [this](const std::string& t) { shown.push_back(t); };
      auto* probe = g->AddComponent<UpdateMeProbe>();
      probe->source = loc;
      label = loc;
      fixer = probe;
    });
  }

  // Shared with Services, so tests can script and inspect the same object the label talks to.
  std::shared_ptr<LocalizationDouble> fake = std::make_shared<LocalizationDouble>();
  std::vector<std::string> shown;
  engine::Ref<Localize> label;
  engine::Ref<UpdateMeProbe> fixer;
};

TEST_F(LocalizeTest, LocalizesOnEnableAndOnEveryLanguageChange) {
  Build();
  EXPECT_EQ(shown, (std::vector<std::string>{"WIN!"}));
  EXPECT_EQ(label->localizedText, "WIN!");

  fake->SetCurrentLanguage("Burmese");
  fake->SetCurrentLanguage("en");
  EXPECT_EQ(shown, (std::vector<std::string>{"WIN!", "အနိုင်", "WIN!"}));
  EXPECT_TRUE(fixer->seen.empty()) << "no glyph fixing outside Hindi and Nepali";
}

TEST_F(LocalizeTest, UpdateMeRunsAfterTheTextIsWrittenForHindiAndNepaliOnly) {
  struct Case {
    const char* language;
    std::vector<std::string> fixed;
  };
  const std::vector<Case> cases = {{"hi", {"जीत"}}, {"ne", {"जित"}}, {"en", {}}, {"my", {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    Build();
    fixer->seen.clear();
    // Moves to another language first, so that the switch under test is a real change: en is
    // reached from my, the others from en.
    fake->SetCurrentLanguage(c.language == std::string("en") ? "my" : "en");
    // The double keeps its language between rounds. The ne round builds its scene while Hindi is
    // current, so the new probe already holds a call from being enabled, which must not count.
    fixer->seen.clear();
    fake->SetCurrentLanguage(c.language);
    EXPECT_EQ(fixer->seen, c.fixed);
  }
}

TEST_F(LocalizeTest, StartsInHindiWithTheFixerCalled) {
  // Set before the scene exists, so the UpdateMe call comes from enabling and not from a language
  // change.
  fake->SetCurrentLanguage("hi");
  Build();
  EXPECT_EQ(shown, (std::vector<std::string>{"जीत"}));
  EXPECT_EQ(fixer->seen, (std::vector<std::string>{"जीत"}));
}

TEST_F(LocalizeTest, MissingTermShowsTheTermAndEmptyTermLeavesTheText) {
  Build("NOT A TERM");
  EXPECT_EQ(shown, (std::vector<std::string>{"NOT A TERM"}));
  label->SetTerm("WIN");
  EXPECT_EQ(shown.back(), "WIN!");
  shown.clear();
  // With an empty term neither this call nor the language change below writes anything.
  label->SetTerm("");
  fake->SetCurrentLanguage("my");
  EXPECT_TRUE(shown.empty());
}

TEST_F(LocalizeTest, DisabledOrDestroyedTextsStopListening) {
  Build();
  label->SetEnabled(false);
  EXPECT_EQ(fake->languageChangedListenerCount(), 0u);
  fake->SetCurrentLanguage("my");
  // The one entry is the text written by Build.
  EXPECT_EQ(shown.size(), 1u);
  label->SetEnabled(true);
  EXPECT_EQ(shown.back(), "အနိုင်") << "re-enabling localizes in the language of now";

  engine::Destroy(label->gameObject());
  // The frame lets the destruction take effect; after it the Ref reads as null.
  RunFrames(1);
  EXPECT_FALSE(label);
  EXPECT_EQ(fake->languageChangedListenerCount(), 0u);
  EXPECT_NO_THROW(fake->SetCurrentLanguage("en"));
}

TEST_F(LocalizeTest, FailingLookupShowsTheTermAndAThrowingOneIsContained) {
  // English has "WIN!" for this term, so the bare WIN in shown proves the fallback.
  fake->script.FailOn("TryGetTranslationIn");
  Build();
  EXPECT_EQ(shown, (std::vector<std::string>{"WIN"}));
  fake->script.ClearScript();
  fake->script.ThrowOn("TryGetTranslationIn", 1);
  fake->SetCurrentLanguage("my");  // the listener's throw is contained by the event
  // The lookup threw before any text was written, so shown still holds only the entry from Build.
  // The next change looks up normally again.
  EXPECT_EQ(shown.size(), 1u);
  fake->SetCurrentLanguage("en");
  EXPECT_EQ(shown.back(), "WIN!");
}

TEST_F(LocalizeTest, WorksWithTheLocalPackage) {
  // Replaces the double before Build, so the label subscribes to this service.
  Services::Set<ILocalization>(std::make_shared<LocalLocalization>(
      std::vector<LanguageTable>{{{"English", "en"}, {{"WIN", "WIN"}}},
                                 {{"Nepali", "ne"}, {{"WIN", "जित"}}}},
      "en"));
  Build();
  Services::Get<ILocalization>().SetCurrentLanguage("Nepali");
  EXPECT_EQ(shown, (std::vector<std::string>{"WIN", "जित"}));
  EXPECT_EQ(fixer->seen, (std::vector<std::string>{"जित"}));
}

}  // namespace

TEST_F(LocalizeTest, WritesTheLocalizedTextIntoItsTextWidget) {
  fake->SetCurrentLanguage("hi");
  std::vector<std::string> seenInWidget;
  LoadScene("s", [&](engine::Scene&) {
    auto* g = engine::GameObject::Create("Label");
    auto* text = g->AddComponent<engine::Text>();
    text->text = "placeholder";
    // No Output is set here; the text has to reach the Text component on the same object.
    g->AddComponent<Localize>()->Term = "WIN";
    auto* probe = g->AddComponent<UpdateMeProbe>();
    probe->source = g->GetComponent<Localize>();
    fixer = probe;
  });
  auto* text = fixer->GetComponent<engine::Text>();
  EXPECT_EQ(text->text, "जीत");
  EXPECT_EQ(fixer->seen, std::vector<std::string>{"जीत"});
}
