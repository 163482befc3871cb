/*
 * Tests how the game's records and texts are written to files and read back. SerializeAndSave
 * packs a record with a version and writes it by way of a temporary file, and
 * DeserializeAndGetData reads it back or, when that fails, resets the record to its default.
 * DeserializeAndGetResourcesData reads the same format from the shipped resources but leaves the
 * record as it was on failure. The tests reach one shared FileManagerMainMenu through store(), and
 * relative paths resolve under the persistent data folder. The fixture collects the messages that
 * the store sends to Debugger, so the wording of failures can be checked too.
 */
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/DayRecord.h"
#include "core/FileManagerMainMenu.h"
#include "core/LevelInfo.h"
#include "core/PersonalInfoMainMenu.h"
#include "core/PlayerConstantDataMainMenu.h"
#include "core/PurchaseRecord.h"
#include "frontend/ButtonPosition.h"
#include "frontend/SettingsManagerMainMenu.h"
#include "platform/PlatformSettings.h"
#include "support/EngineFixture.h"

namespace fs = std::filesystem;
using C = PlayerConstantDataMainMenu;

namespace {

class FileManagerTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    savedRoot = engine::Application::dataRoot();
    Debugger::SetSink([this](const std::string& s) { logged.push_back(s); });
  }
  void TearDown() override {
    // The sink captures `this`, so it must be gone before the fixture is destroyed.
    Debugger::SetSink(nullptr);
    engine::Application::SetDataRoot(savedRoot);
    // The reload comes after the root is put back, so that it does not look into a test's folder.
    platform::PlatformSettings::Reload();
    EngineFixture::TearDown();
  }
  FileManagerMainMenu& store() { return FileManagerMainMenu::GetInstance(); }
  std::string Full(std::string_view path) { return dataDir() + "/" + std::string(path); }
  // Goes round the store to plant exact bytes. An ofstream creates no folders, so the Data folder
  // must exist first, either made by hand or left by an earlier save.
  void WriteRaw(std::string_view path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(Full(path), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
  }
  // Saves a value and loads it into a fresh T, so nothing of the input can linger in the result.
  // The version starts at 0, so the 1.0 must come from the file. EXPECT is used because gtest's
  // ASSERT macros return without a value and do not compile in a function that returns one.
  template <class T>
  T RoundTrip(const T& in, std::string_view path) {
    EXPECT_TRUE(store().SerializeAndSave(in, std::string(path), C::DATAVERSION));
    T out{};
    float version = 0.f;
    EXPECT_TRUE(store().DeserializeAndGetData(out, version, std::string(path)));
    EXPECT_EQ(version, 1.0f);
    return out;
  }

  // Messages in the order they arrived; tests look at back() for the latest.
  std::vector<std::string> logged;
  std::string savedRoot;
};

// The numbers all differ, so two fields swapped while saving or loading would show in the
// comparison.
PersonalInfoMainMenu Profile() {
  PersonalInfoMainMenu p;
  p.TotalGame = 12;
  p.TotalDeaths = 3;
  p.TotalKills = 40;
  p.TotalGrenades = 5;
  p.TotalHeadShot = 9;
  p.TotalBulletFires = 1234;
  p.TotalWins = 7;
  p.KillToDeathRatio = 13.3f;
  p.WinPercentage = 58.3f;
  p.PlayerRating = 4.5f;
  p.TotalCash = 5'000'000'000ull;  // above 2^32
  p.TotalGold = 77;
  p.UserName = "Jürgen ☃";
  return p;  // Email, UserId, Country, ProfileImageLocation stay absent
}

// Line i has id i, kind i % 6 and count 10 * i, so six lines go through kinds 0 to 5 once. Equal
// arguments give equal lists, which lets a test call it again for the expected value.
std::vector<PurchaseRecord> Inventory(int lines) {
  std::vector<PurchaseRecord> v;
  for (int i = 0; i < lines; ++i) v.push_back({i, static_cast<AssetData::AmoType>(i % 6), i * 10});
  return v;
}

SettingsManagerMainMenu::SettingsWrapper Settings() {
  SettingsManagerMainMenu::SettingsWrapper s;
  s.WrapperControlData = {35, true, false};
  s.WrapperMediaData = {SettingsMainMenu::GraphicsQuality::ULTRA,
                        SettingsMainMenu::FrameRate::FPS_MEDIUM, 70, 80, 55};
  return s;
}

// The positions are set from SerializableVector3, glm::vec3, glm::vec2 and a braced list, so the
// conversions between them are used as well.
ButtonPosition Layout() {
  ButtonPosition b;
  b.JoystickPosition = SerializableVector3(120.f, 180.f, 10.f);
  b.ShootButtonPosition = glm::vec3(1700.f, 300.f, 10.f);
  b.AimButtonPosition = glm::vec2(1500.f, 420.f);
  b.GunPistolGrenadeScrollviewPosition = {960.f, 1000.f, 10.f};
  return b;
}

}  // namespace

TEST_F(FileManagerTest, EveryRecordShapeRoundTrips) {
  EXPECT_EQ(RoundTrip(Profile(), C::PERSONALINFOPATH), Profile());
  // In a default profile the optional texts are absent, and they have to come back absent.
  EXPECT_EQ(RoundTrip(PersonalInfoMainMenu{}, C::PERSONALINFOPATH), PersonalInfoMainMenu{});

  std::vector<LevelInfo> levels{{1}, {2}, {3}};
  EXPECT_EQ(RoundTrip(levels, C::LEVELSTARINFOPATH), levels);
  EXPECT_TRUE(RoundTrip(std::vector<LevelInfo>{}, C::LEVELSTARINFOPATH).empty());

  EXPECT_EQ(RoundTrip(Inventory(6), C::ASSETPURCHASEINFOPATH), Inventory(6));
  EXPECT_EQ(RoundTrip(Settings(), C::SETTINGSINFOPATH), Settings());
  // The pairs run (0, 0), (1, 0), (2, 1) up to (10, 5), so neighbours share a second value while
  // the order still matters.
  std::deque<DayRecord> stats;
  for (int i = 0; i < 11; ++i) stats.push_back({i, i / 2});
  EXPECT_EQ(RoundTrip(stats, C::STATSDATA), stats);
  EXPECT_EQ(RoundTrip(Layout(), C::CUSTOM_BUTTON_POSITION_DATA), Layout());
}

TEST_F(FileManagerTest, FilesCarryThePlatformTypeNames) {
  ASSERT_TRUE(store().SerializeAndSave(Inventory(2), std::string(C::ASSETPURCHASEINFOPATH), 1.f));
  auto bytes = store().GetBytes(std::string(C::ASSETPURCHASEINFOPATH));
  ASSERT_TRUE(bytes);
  // The file is binary and holds zero bytes. A string built from the iterator range keeps them, so
  // find searches the whole file.
  std::string text(bytes->begin(), bytes->end());
  const std::string lib = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
  const std::string list = "System.Collections.Generic.List`1[[PurchaseRecord, " + lib + "]]";
  EXPECT_NE(text.find("FileManagerMainMenu+VersionPackedSerializedData`1[[" + list +
                      ", mscorlib, Version=4.0.0.0, Culture=neutral, "
                      "PublicKeyToken=b77a5c561934e089]]"),
            std::string::npos);
  // Besides the field names, the enum type must be named, with value__, the field in which .NET
  // keeps an enum's number.
  for (const char* name :
       {"Version", "Data", "AssetId", "Category", "PurchaseCount", "AssetData+AmoType", "value__"})
    EXPECT_NE(text.find(name), std::string::npos) << name;
}

TEST_F(FileManagerTest, MissingFileGivesDefaultAndNamesTheFullPath) {
  // The record starts out filled and the version at 42, so it shows that a failed load resets the
  // record but leaves the version alone.
  PersonalInfoMainMenu p = Profile();
  float version = 42.f;
  EXPECT_FALSE(store().DeserializeAndGetData(p, version, std::string(C::PERSONALINFOPATH)));
  EXPECT_EQ(p, PersonalInfoMainMenu{});
  EXPECT_EQ(version, 42.f);
  ASSERT_FALSE(logged.empty());
  EXPECT_EQ(logged.back(), Full(C::PERSONALINFOPATH) + ": this file doesn't exist");

  ButtonPosition b = Layout();
  EXPECT_FALSE(
      store().DeserializeAndGetData(b, version, std::string(C::CUSTOM_BUTTON_POSITION_DATA)));
  EXPECT_EQ(b, ButtonPosition{});
}

TEST_F(FileManagerTest, AnotherRecordTypeReadsAsDefault) {
  ASSERT_TRUE(store().SerializeAndSave(Profile(), "Data/a", 1.f));
  ASSERT_TRUE(store().SerializeAndSave(Inventory(3), "Data/b", 1.f));
  ASSERT_TRUE(store().SerializeAndSave(std::vector<LevelInfo>{{4}}, "Data/c", 1.f));
  // The three files are whole messages, only of another type than the one asked for. Data/b is a
  // list just like the target, so the element type has to be compared too. Each target is filled
  // beforehand, so that one left untouched would be noticed.
  float version = 0.f;
  auto settings = Settings();
  EXPECT_FALSE(store().DeserializeAndGetData(settings, version, "Data/a"));
  EXPECT_EQ(settings, SettingsManagerMainMenu::SettingsWrapper{});
  std::vector<LevelInfo> levels{{9}};
  EXPECT_FALSE(store().DeserializeAndGetData(levels, version, "Data/b"));
  EXPECT_TRUE(levels.empty());
  std::deque<DayRecord> stats{{1, 1}};
  EXPECT_FALSE(store().DeserializeAndGetData(stats, version, "Data/c"));
  EXPECT_TRUE(stats.empty());
  EXPECT_EQ(version, 0.f);
}

TEST_F(FileManagerTest, EveryTruncationReadsAsDefault) {
  ASSERT_TRUE(store().SerializeAndSave(Profile(), std::string(C::PERSONALINFOPATH), 1.f));
  auto bytes = *store().GetBytes(std::string(C::PERSONALINFOPATH));
  // Cuts the file at each length from 0 to one byte short. No prefix may pass as a whole record,
  // and none may leave the profile half filled. The ASSERT forms stop at the first bad length, and
  // n names it.
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    WriteRaw(C::PERSONALINFOPATH, {bytes.begin(), bytes.begin() + static_cast<long>(n)});
    PersonalInfoMainMenu p = Profile();
    float version = 0.f;
    ASSERT_FALSE(store().DeserializeAndGetData(p, version, std::string(C::PERSONALINFOPATH))) << n;
    ASSERT_EQ(p, PersonalInfoMainMenu{}) << n;
  }
  // Leftover bytes after the message end are ignored.
  bytes.insert(bytes.end(), {0x05, 0xff, 0x00});
  WriteRaw(C::PERSONALINFOPATH, bytes);
  PersonalInfoMainMenu p;
  float version = 0.f;
  EXPECT_TRUE(store().DeserializeAndGetData(p, version, std::string(C::PERSONALINFOPATH)));
  EXPECT_EQ(p, Profile());
}

TEST_F(FileManagerTest, ShorterSaveOverLongerFileReadsTheShorter) {
  const std::string path(C::ASSETPURCHASEINFOPATH);
  ASSERT_TRUE(store().SerializeAndSave(Inventory(200), path, 1.f));
  auto longSize = store().GetBytes(path)->size();
  ASSERT_TRUE(store().SerializeAndSave(Inventory(1), path, 1.f));
  // Bytes left over from the longer file would be ignored on loading, so comparing the records
  // alone would not reveal them. The size check does.
  EXPECT_LT(store().GetBytes(path)->size(), longSize);
  std::vector<PurchaseRecord> out;
  float version = 0.f;
  ASSERT_TRUE(store().DeserializeAndGetData(out, version, path));
  EXPECT_EQ(out, Inventory(1));
}

TEST_F(FileManagerTest, FailedSaveKeepsThePreviousFileAndReportsIt) {
  const std::string path(C::PERSONALINFOPATH);
  ASSERT_TRUE(store().SerializeAndSave(Profile(), path, 1.f));
  // Block the temporary file beside the target, so the write cannot happen.
  fs::create_directories(engine::AtomicFile::TemporaryPath(Full(path)));
  EXPECT_FALSE(store().SerializeAndSave(PersonalInfoMainMenu{}, path, 1.f));
  ASSERT_FALSE(logged.empty());
  EXPECT_EQ(logged.back(), Full(path) + ": the save failed; the previous file is kept");
  PersonalInfoMainMenu p;
  float version = 0.f;
  // The first profile still loads, so the failed save did not touch the target.
  EXPECT_TRUE(store().DeserializeAndGetData(p, version, path));
  EXPECT_EQ(p, Profile());
}

TEST_F(FileManagerTest, PathsAndTheDataFolder) {
  // The folder and a file in it are made before this test asks for the store, to show that a store
  // starting up keeps what is already there.
  fs::create_directories(dataDir() + "/Data");
  WriteRaw("Data/keep", {1, 2, 3});
  auto& s = store();
  EXPECT_TRUE(fs::is_directory(dataDir() + "/Data"));
  EXPECT_EQ(s.GetBytes("Data/keep"), (std::vector<std::uint8_t>{1, 2, 3}));
  // A relative path gets the data folder put in front, and a path that already begins with it is
  // returned unchanged, so attaching twice does no harm.
  EXPECT_EQ(s.AttachPersistentDataPath("Data/x"), dataDir() + "/Data/x");
  EXPECT_EQ(s.AttachPersistentDataPath(dataDir() + "/Data/x"), dataDir() + "/Data/x");
  EXPECT_TRUE(s.DoesFileExist("Data/keep"));
  EXPECT_TRUE(s.DoesFileExist(dataDir() + "/Data/keep"));
  EXPECT_FALSE(s.DoesFileExist("Data/none"));

  // A fresh process over a new folder creates the folder there.
  std::string other = dataDir() + "/other";
  engine::Runtime::Reset();
  // The path must be set before GetInstance, since the first call after the reset creates the Data
  // folder under the path in force at that moment.
  engine::Application::SetPersistentDataPath(other);
  FileManagerMainMenu::GetInstance();
  EXPECT_TRUE(fs::is_directory(other + "/Data"));
}

TEST_F(FileManagerTest, ShippedResourceReadsOrLeavesTheRecord) {
  std::string root = dataDir() + "/shipped";
  fs::create_directories(root + "/resources/Data");
  engine::Application::SetDataRoot(root);
  ASSERT_TRUE(store().SerializeAndSave(Layout(), "Data/layout", 1.f));
  // The resource is an ordinary save, copied below the resources folder. The .bytes ending belongs
  // to the file only; the lookups leave it out, as with Data/Broken below.
  fs::copy_file(Full("Data/layout"), root + "/resources/Data/DefaultButtonPosition.bytes");

  ButtonPosition b;
  float version = 0.f;
  EXPECT_TRUE(store().DeserializeAndGetResourcesData(
      b, version, std::string(C::DEFAULT_BUTTON_POSITION_DATA_STRIPPED_FOR_TEXTASSET)));
  EXPECT_EQ(b, Layout());
  EXPECT_EQ(version, 1.f);

  // This layout differs both from the default and from the stored one, so a record that was reset
  // or overwritten by a failed load would show.
  ButtonPosition kept = Layout();
  kept.JoystickPosition.x = 5.f;
  ButtonPosition c = kept;
  EXPECT_FALSE(store().DeserializeAndGetResourcesData(c, version, "Data/Nothing"));
  EXPECT_EQ(logged.back(), "null data");
  EXPECT_EQ(c, kept);

  std::ofstream(root + "/resources/Data/Broken.bytes") << "not a message";
  EXPECT_FALSE(store().DeserializeAndGetResourcesData(c, version, "Data/Broken"));
  EXPECT_EQ(logged.back(), "caught exception: no serialization header");
  EXPECT_EQ(c, kept);
}

TEST_F(FileManagerTest, TextHelpers) {
  auto& s = store();
  ASSERT_TRUE(s.SetString("Data/t", "Aé😀"));
  // Each unit takes two bytes, high byte first: A is 0041, é is 00E9, and the emoji U+1F600
  // becomes the surrogate pair D83D DE00.
  EXPECT_EQ(s.GetBytes("Data/t"),
            (std::vector<std::uint8_t>{0x00, 0x41, 0x00, 0xE9, 0xD8, 0x3D, 0xDE, 0x00}));
  EXPECT_EQ(s.GetString("Data/t"), "Aé😀");
  // For a missing file GetString answers with an empty text, while GetBytes answers with no value.
  EXPECT_EQ(s.GetString("Data/none"), "");
  EXPECT_FALSE(s.GetBytes("Data/none"));
  // Three bytes hold one unit and a half; the half is dropped.
  WriteRaw("Data/odd", {0x00, 0x41, 0x00});
  EXPECT_EQ(s.GetString("Data/odd"), "A");

  // Text and version are stored together. A file that holds something else gives version -1 and an
  // empty text. 1.5 has an exact float form, so comparing for equality works.
  ASSERT_TRUE(s.SetJsonString("Data/j", "{\"a\":1}", 1.5f));
  EXPECT_EQ(s.GetJsonString("Data/j"), "{\"a\":1}");
  EXPECT_EQ(s.GetJsonVersion("Data/j"), 1.5f);
  ASSERT_TRUE(s.SetString("Data/t", "no record here"));
  EXPECT_EQ(s.GetJsonVersion("Data/t"), -1.f);
  EXPECT_EQ(s.GetJsonString("Data/t"), "");
}

TEST_F(FileManagerTest, ScramblerAndDigest) {
  std::string key = C::HASHKEYV1();
  ASSERT_EQ(key.size(), 13u);
  // Each character is XORed with a key that repeats after 13 characters. The text is one longer,
  // so its last character, at index 13, meets key[0] again. Applying the same XOR twice restores
  // the text.
  std::string text = "fourteen chars";
  std::string scrambled = store().Encrypt(text);
  ASSERT_EQ(scrambled.size(), text.size());
  EXPECT_EQ(scrambled[0], static_cast<char>('f' ^ key[0]));
  EXPECT_EQ(scrambled[13], static_cast<char>('s' ^ key[0]));
  EXPECT_EQ(store().Encrypt(scrambled), text);

  // The digest is written in upper-case hex, so comparing it with a lower-case one would fail.
  EXPECT_EQ(FileManagerMainMenu::CreateMD5("abc"), "900150983CD24FB0D6963F7D28E17F72");
  // Non-ASCII characters count as '?', one per character.
  EXPECT_EQ(FileManagerMainMenu::CreateMD5("é"), FileManagerMainMenu::CreateMD5("?"));
}
