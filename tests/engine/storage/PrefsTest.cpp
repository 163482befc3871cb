/*
 * Checks that stored settings survive damaged files and interrupted saves. Most tests write a file
 * straight to disk, call SimulateRestart so that the next use of Prefs loads it, then look at
 * which entries remain. A save after a damaged load must first move the bad file to a free
 * ".damaged" name. The last two tests cover the temporary file that AtomicFile writes before its
 * rename.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include "support/EngineFixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class StoredSettings : public testing_support::EngineFixture {
 protected:
  // The result is dereferenced unchecked, so the file must exist and be readable.
  static std::string Text(const std::string& path) { return *AtomicFile::ReadText(path); }
  static void Put(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  }
  // Five entries over the three tables, saved as the game saves them.
  std::string SavedFile() {
    Prefs::SetInt("ISFIRSTGAME", 0);
    Prefs::SetInt("CURRENTLYSELECTEDGUN", 13);
    Prefs::SetFloat("sens", 0.5f);
    Prefs::SetString("name", "Émile");
    Prefs::SetString("zone", "north");
    EXPECT_TRUE(Prefs::Save());
    return Text(Prefs::FilePath());
  }
};

}  // namespace

TEST_F(StoredSettings, AFileCutShortKeepsEveryEntryBeforeTheCut) {
  std::string whole = SavedFile();
  // Cut inside the last string entry: everything before it still reads.
  std::string cut = whole.substr(0, whole.find("\"zone\"") + 4);
  // The find stops at the key's opening quote, so four more characters leave the text ending in
  // "zon with its quote still open.
  Put(Prefs::FilePath(), cut);
  SimulateRestart();
  // The default of 1 differs from the stored 0, so a lost entry can't pass as a read one.
  EXPECT_EQ(Prefs::GetInt("ISFIRSTGAME", 1), 0);
  EXPECT_EQ(Prefs::GetInt("CURRENTLYSELECTEDGUN"), 13);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("sens"), 0.5f);
  EXPECT_EQ(Prefs::GetString("name"), "Émile");
  EXPECT_FALSE(Prefs::HasKey("zone"));

  // The next save sets the damaged file aside, untouched, and writes a whole one.
  Prefs::SetInt("extra", 1);
  ASSERT_TRUE(Prefs::Save());
  EXPECT_EQ(Text(Prefs::FilePath() + ".damaged"), cut);
  SimulateRestart();
  EXPECT_EQ(Prefs::GetInt("CURRENTLYSELECTEDGUN"), 13);
  EXPECT_EQ(Prefs::GetInt("extra"), 1);
  EXPECT_FALSE(fs::exists(Prefs::FilePath() + ".damaged.1"));  // the new file read whole
}

TEST_F(StoredSettings, ADamagedByteOrAWronglyTypedEntryDropsOnlyThatEntry) {
  std::string whole = SavedFile();
  struct Case {
    const char* what;
    std::string text;
    const char* lost;
  };
  std::string byte = whole;
  // The byte replaced is the key's opening quote, so reading has to pick up again after this entry
  // to find "name" further on.
  byte[byte.find("\"sens\"")] = '\x01';  // one damaged byte in the middle of the file
  // The last case uses -1e39, which fits a double but lies beyond a float's limit of about 3.4e38.
  const Case cases[] = {
      {"damaged byte", byte, "sens"},
      {"wrong type",
       R"({"ints": {"ISFIRSTGAME": 0, "CURRENTLYSELECTEDGUN": 13}, "floats": {"sens": 0.5},
           "strings": {"name": "Émile", "zone": 7}})",
       "zone"},
      {"int that is no int",
       R"({"ints": {"ISFIRSTGAME": 0, "CURRENTLYSELECTEDGUN": 13, "zone": 1.5},
           "floats": {"sens": 0.5}, "strings": {"name": "Émile"}})",
       "zone"},
      {"float beyond a float's range",
       R"({"ints": {"ISFIRSTGAME": 0, "CURRENTLYSELECTEDGUN": 13},
           "floats": {"sens": 0.5, "zone": -1e39}, "strings": {"name": "Émile"}})",
       "zone"},
  };
  for (const auto& c : cases) {
    Put(Prefs::FilePath(), c.text);
    // Without the restart, the values already in memory would answer instead of the file just
    // written.
    SimulateRestart();
    EXPECT_EQ(Prefs::GetInt("ISFIRSTGAME", 1), 0) << c.what;
    EXPECT_EQ(Prefs::GetInt("CURRENTLYSELECTEDGUN"), 13) << c.what;
    EXPECT_EQ(Prefs::GetString("name"), "Émile") << c.what;
    // The damaged byte case loses "sens" itself, so its value is checked only in the other three.
    if (std::string(c.lost) != "sens") {
      EXPECT_FLOAT_EQ(Prefs::GetFloat("sens"), 0.5f) << c.what;
    }
    EXPECT_FALSE(Prefs::HasKey(c.lost)) << c.what;
  }
}

TEST_F(StoredSettings, DeepNestingIsADamagedReadNotACrash) {
  std::string deep = "{\n \"ints\": {\n  \"ISFIRSTGAME\": 0\n },\n \"strings\": {\n  \"x\": ";
  // None of these arrays is closed; a parser that recursed once for each level could run out of
  // stack here.
  deep += std::string(200000, '[');
  Put(Prefs::FilePath(), deep);
  SimulateRestart();
  EXPECT_EQ(Prefs::GetInt("ISFIRSTGAME", 1), 0);
  EXPECT_FALSE(Prefs::HasKey("x"));
  ASSERT_TRUE(Prefs::Save());
  // Nothing was set after the load, yet the save still moves the damaged file aside.
  EXPECT_TRUE(fs::exists(Prefs::FilePath() + ".damaged"));
}

TEST_F(StoredSettings, AnEarlierSetAsideFileIsNeverOverwritten) {
  SavedFile();
  Put(Prefs::FilePath() + ".damaged", "first");
  Put(Prefs::FilePath() + ".damaged.1", "second");
  // With ".damaged" and ".damaged.1" both taken, this text has to end up in ".damaged.2".
  Put(Prefs::FilePath(), "{ broken");
  SimulateRestart();
  Prefs::SetInt("after", 1);
  ASSERT_TRUE(Prefs::Save());
  EXPECT_EQ(Text(Prefs::FilePath() + ".damaged"), "first");
  EXPECT_EQ(Text(Prefs::FilePath() + ".damaged.1"), "second");
  EXPECT_EQ(Text(Prefs::FilePath() + ".damaged.2"), "{ broken");
}

TEST_F(StoredSettings, AnInterruptedSaveLeavesOneTemporaryThatTheNextSaveReuses) {
  std::string path = dataDir() + "/Data/file.bin";
  // A save that stopped before its rename left its temporary file behind.
  ASSERT_TRUE(AtomicFile::WriteText(path, "old"));
  // The leftover sits at the very path the next save writes to, so it must be replaced whole, not
  // appended to.
  Put(AtomicFile::TemporaryPath(path), "half a new fi");
  ASSERT_TRUE(AtomicFile::WriteText(path, "new"));
  EXPECT_EQ(Text(path), "new");
  EXPECT_FALSE(fs::exists(AtomicFile::TemporaryPath(path)));

  // An injected failure keeps the old file and leaves no temporary.
  AtomicFile::SetWriteFailure([](const std::string& p) { return p.ends_with("file.bin"); });
  EXPECT_FALSE(AtomicFile::WriteText(path, "lost"));
  // The hook stays set until cleared and would fail later writes to a matching path.
  AtomicFile::SetWriteFailure(nullptr);
  EXPECT_EQ(Text(path), "new");
  EXPECT_FALSE(fs::exists(AtomicFile::TemporaryPath(path)));
}

TEST_F(StoredSettings, TemporariesOfInterruptedSavesAreRemovedAtStart) {
  std::string folder = Application::persistentDataPath();
  Put(folder + "/prefs.json.tmp", "x");
  Put(folder + "/prefs.json.tmp4242", "x");  // named by process in earlier builds
  // This name contains ".tmp" but goes on with a letter, so matching on that text alone would
  // delete it.
  Put(folder + "/notes.tmpl", "kept");
  SimulateRestart();
  Prefs::HasKey("any");  // the first use loads
  EXPECT_FALSE(fs::exists(folder + "/prefs.json.tmp"));
  EXPECT_FALSE(fs::exists(folder + "/prefs.json.tmp4242"));
  EXPECT_TRUE(fs::exists(folder + "/notes.tmpl"));
}
