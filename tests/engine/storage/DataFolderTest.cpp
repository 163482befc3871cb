/*
 * Checks how Application::CheckPersistentDataPath judges a data folder: an empty result means
 * usable, otherwise the problem text starts with the path. One test points the path in turn at a
 * missing folder, a plain file and a folder that refuses writes. That path outlives the test body,
 * so TearDown sets it back to the fixture's own folder before the base class cleans up.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "support/EngineFixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class DataFolder : public testing_support::EngineFixture {
 protected:
  void TearDown() override {
    Application::SetPersistentDataPath(dataDir());
    // Under the superuser this folder is never made; passing ec keeps that from throwing.
    fs::permissions(dataDir() + "/locked", fs::perms::owner_all, fs::perm_options::add, ec);
    EngineFixture::TearDown();
  }
  std::error_code ec;
};

}  // namespace

TEST_F(DataFolder, AMissingFolderIsMadeAndAFileOrALockedFolderIsRefused) {
  std::string missing = dataDir() + "/new/saves";
  Application::SetPersistentDataPath(missing);
  EXPECT_EQ(Application::CheckPersistentDataPath(), std::nullopt);
  EXPECT_TRUE(fs::is_directory(missing));
  EXPECT_TRUE(fs::is_empty(missing));  // the write check leaves nothing behind

  std::string file = dataDir() + "/a-file";
  std::ofstream(file) << "x";
  Application::SetPersistentDataPath(file);
  auto problem = Application::CheckPersistentDataPath();
  ASSERT_TRUE(problem);
  EXPECT_EQ(*problem, file + ": the data folder is not a folder");

  // Permissions do not bind the superuser; the process folder of /proc refuses new files to
  // everyone.
  std::string locked = dataDir() + "/locked";
  if (::geteuid() == 0) {
    locked = "/proc/self";
  } else {
    fs::create_directories(locked);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
  }
  Application::SetPersistentDataPath(locked);
  problem = Application::CheckPersistentDataPath();
  ASSERT_TRUE(problem);
  EXPECT_EQ(*problem, locked + ": the data folder cannot be written");
}
