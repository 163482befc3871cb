/*
 * Checks that a language JSON text becomes a table only when its name, code and terms are well
 * formed and its code agrees with the file name, and that loading a folder drops bad files and
 * keeps the rest. The parsing tests hand text straight to Parse; the folder test first writes
 * files into the fixture's data directory. Rejections are observed through the engine log, so what
 * was logged earlier in a test matters. The last test runs over the game's own data folder.
 */
#include "platform/localization/LanguageFile.h"

#include <set>
#include <string>
#include <vector>

#include "support/EngineFixture.h"

using namespace platform;

namespace {

class LanguageFileTest : public testing_support::EngineFixture {
 protected:
  std::string Folder() const { return dataDir() + "/localization"; }
  void Put(const std::string& file, const std::string& text) {
    // A failed ASSERT here returns from Put alone; the calling test carries on.
    ASSERT_TRUE(engine::AtomicFile::EnsureParent(Folder() + "/" + file));
    ASSERT_TRUE(engine::AtomicFile::WriteText(Folder() + "/" + file, text));
  }
};

TEST_F(LanguageFileTest, ReadsNameCodeAndTerms) {
  auto t = LanguageFile::Parse(
      R"({"name": "Hindi", "code": "hi", "terms": {"WIN": "जीत", "LEVEL": ""}})", "hi.json");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->language, (LanguageInfo{"Hindi", "hi"}));
  EXPECT_EQ(t->terms.at("WIN"), "जीत");
  EXPECT_EQ(t->terms.at("LEVEL"), "") << "an empty text is allowed; lookups fall back on it";
}

TEST_F(LanguageFileTest, BadFileIsReportedWithItsNameAndField) {
  struct Case {
    const char* text;
    const char* field;
  };
  // Each text breaks one rule. The sixth is sound JSON, but its code "hi" disagrees with the file
  // name en.json passed to Parse.
  const std::vector<Case> cases = {
      {"{\"name\": \"English\", \"code\": \"en\", \"ter", "not valid JSON"},
      {"[]", "not a JSON object"},
      {R"({"code": "en", "terms": {}})", "\"name\""},
      {R"({"name": "", "code": "en", "terms": {}})", "\"name\""},
      {R"({"name": "English", "code": 3, "terms": {}})", "\"code\""},
      {R"({"name": "English", "code": "hi", "terms": {}})", "does not match"},
      {R"({"name": "English", "code": "en"})", "\"terms\""},
      {R"({"name": "English", "code": "en", "terms": ["WIN"]})", "\"terms\""},
      {R"({"name": "English", "code": "en", "terms": {"WIN": 1}})", "\"WIN\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Every round uses the name en.json, so a message left from the round before would satisfy the
    // checks below.
    engine::Log::Clear();
    EXPECT_FALSE(LanguageFile::Parse(c.text, "en.json"));
    EXPECT_TRUE(engine::Log::Contains("en.json"));
    EXPECT_TRUE(engine::Log::Contains(c.field));
  }
}

TEST_F(LanguageFileTest, FolderSkipsBadAndDuplicateFilesAndKeepsTheRest) {
  Put("en.json", R"({"name": "English", "code": "en", "terms": {"WIN": "WIN"}})");
  Put("hi.json", R"({"name": "Hindi", "code": "hi", "terms": {"WIN": )");
  Put("ne.json", R"({"name": "Nepali", "code": "ne", "terms": {"WIN": "जित"}})");
  // The code agrees with the file name; what gets this one skipped is the name English, already
  // taken by en.json.
  Put("xx.json", R"({"name": "English", "code": "xx", "terms": {}})");
  Put("notes.txt", "not a table");

  auto tables = LanguageFile::LoadFolder(Folder());
  ASSERT_EQ(tables.size(), 2u);
  EXPECT_EQ(tables[0].language.code, "en");
  EXPECT_EQ(tables[1].language.code, "ne");
  EXPECT_TRUE(engine::Log::Contains("hi.json"));
  EXPECT_TRUE(engine::Log::Contains("xx.json"));
  EXPECT_FALSE(engine::Log::Contains("notes.txt"));

  EXPECT_TRUE(LanguageFile::LoadFolder(dataDir() + "/missing").empty());
}

// The shipped tables: every language the game names, each holding the same terms with a
// text for each.
TEST_F(LanguageFileTest, ShippedTablesAreCompleteAndAlike) {
  auto tables = LanguageFile::LoadFolder(engine::Application::dataRoot() + "/localization");
  std::set<std::string> codes;
  for (const auto& t : tables) codes.insert(t.language.code);
  EXPECT_EQ(codes, (std::set<std::string>{"en", "hi", "my", "ne", "uz"}));
  EXPECT_FALSE(engine::Log::Contains("skipped"));
  // front() on an empty vector is undefined, so the test has to stop here.
  ASSERT_FALSE(tables.empty());
  const auto& english = tables.front();
  ASSERT_EQ(english.language, (LanguageInfo{"English", "en"}));
  for (const char* term : {"WIN", "VICTORY", "DEFEAT", "LEVEL", "NEW LEVEL REWARD", "Total"})
    EXPECT_EQ(english.terms.count(term), 1u) << term;
  for (const auto& t : tables) {
    SCOPED_TRACE(t.language.name);
    // Equal sizes plus every English term being found means the key sets are the same, so a
    // surplus term in a translation fails too.
    EXPECT_EQ(t.terms.size(), english.terms.size());
    for (const auto& [term, text] : english.terms) {
      auto it = t.terms.find(term);
      ASSERT_NE(it, t.terms.end()) << term;
      EXPECT_FALSE(it->second.empty()) << term;
    }
  }
}

}  // namespace
