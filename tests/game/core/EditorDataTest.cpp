/*
 * Checks the loading of the game's data files: the shipped ones must load without a log line, and
 * a bad field must be reported by file and field while the built-in value is used. The static Load
 * functions read from the engine's data root, a process-wide setting. UseFile points that root at
 * a folder inside the test's own data directory, so it has to run before the loaders.
 */
#include <filesystem>
#include <fstream>

#include "core/GunCatalogueData.h"
#include "core/PlayerEditorData.h"
#include "core/StoreEditorData.h"
#include "engine/core/Log.h"
#include "frontend/SettingsEditorData.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

class EditorData : public testing_support::EngineFixture {
 protected:
  void TearDown() override {
    engine::Application::SetDataRoot(savedRoot);
    EngineFixture::TearDown();
  }
  // Points the data root at a folder of this test holding one file.
  void UseFile(const std::string& name, const std::string& text) {
    savedRoot = engine::Application::dataRoot();
    // The cases of one test share this folder, so files from earlier rounds stay in place unless a
    // later one has the same name.
    fs::path root = fs::path(dataDir()) / "shipped";
    fs::create_directories(root);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before any loader opens it.
    std::ofstream(root / name) << text;
    engine::Application::SetDataRoot(root.string());
  }
  std::string savedRoot = engine::Application::dataRoot();
};

TEST_F(EditorData, TheShippedFilesLoadWithoutAReport) {
  PlayerEditorData player = PlayerEditorData::Load();
  StoreEditorData store = StoreEditorData::Load();
  GunCatalogueData guns = GunCatalogueData::Load();
  SettingsEditorData settings = SettingsEditorData::Load();
  // Turning each logged line into a failure puts its text in the test output.
  for (const auto& line : engine::Log::Lines()) ADD_FAILURE() << line.text;
  EXPECT_EQ(player.DefaultCash, 1000);
  EXPECT_EQ(player.arsenal.at("DefaultSniperMagazineCapacity"), 10);
  EXPECT_EQ(store.catalogue.size(), 6u);
  EXPECT_EQ(store.showcase.size(), 6u);
  EXPECT_EQ(guns.guns.size(), 8u);
  ASSERT_TRUE(guns.defaultRifle);
  EXPECT_EQ(guns.defaultRifle->weaponName, "Scar");
  EXPECT_EQ(settings.controls.Sensitivity, 180);
}

TEST_F(EditorData, ABadFieldIsReportedWithTheFileAndFieldAndTheDefaultIsUsed) {
  // The value 4 lies between the allowed 3 and 5, so a plain range check would let it through.
  struct Case {
    const char* file;
    const char* text;
    const char* report;
  } cases[] = {
      {"player.json",
       R"({"profile": {"DefaultCash": -5, "DefaultGold": 1, "DefaultPlayerName": "A"}})",
       "player.json: field profile.DefaultCash is outside"},
      {"store.json",
       R"({"catalogue": [{"AssetID": 2, "Price": "cheap", "CashType": 0, "Quantity": 1, "Category": 1}]})",
       "store.json: field catalogue[0].Price is not a whole number"},
      {"guns.json", R"({"guns": [{"weaponName": "X", "weaponType": "Laser", "WeaponIndex": 0}]})",
       "guns.json: field guns[0].weaponType is no weapon kind"},
      {"settings_screen.json", R"({"media": {"GraphicsQuality": 4}})",
       "settings_screen.json: field media.GraphicsQuality is not 1, 2, 3 or 5"},
      {"store.json", "{ not json", "store.json: not valid JSON"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    engine::Log::Clear();
    UseFile(c.file, c.text);
    // All four loaders run in each round. A file not written yet is missing from the folder, and
    // the built-in values must come out all the same.
    PlayerEditorData player = PlayerEditorData::Load();
    StoreEditorData store = StoreEditorData::Load();
    GunCatalogueData::Load();
    SettingsEditorData settings = SettingsEditorData::Load();
    EXPECT_TRUE(engine::Log::Contains(c.report));
    EXPECT_EQ(player.DefaultCash, 1000);    // the built-in value
    EXPECT_EQ(store.catalogue.size(), 6u);  // no usable item: the built-in catalogue
    EXPECT_EQ(settings.media.GraphicsQuality, SettingsMainMenu::GraphicsQuality::MEDIUM);
  }
}

}  // namespace
