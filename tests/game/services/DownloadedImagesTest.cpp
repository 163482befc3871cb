/*
 * Follows the home background and the flag picture from a remote name to what the menu shows. A
 * downloader asks the cloud store for an address, fetches the bytes, writes a file and a stored
 * name, and raises static flags; the setter components watch those flags and show the picture.
 * Cloud and web are doubles scripted with an answer for each name. Downloads wait for
 * FireBaseInitializer::IsInitialized, so a test has to raise that flag before it can expect a
 * request. Loading from the device does not need it.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/presentation/Material.h"
#include "engine/ui/Image.h"
#include "frontend/FlagImageInHomeSetter.h"
#include "frontend/HomeBGImageSetterFromRemote.h"
#include "platform/StbImageCodec.h"
#include "platform/testing/CloudFileStoreDouble.h"
#include "platform/testing/WebRequestsDouble.h"
#include "services/FireBaseInitializer.h"
#include "services/FlagImageDownloader.h"
#include "services/HomeBGImageDownloader.h"
#include "support/EngineFixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Builds a real PNG, so the downloaders' own decoding is exercised. The buffer takes four bytes
// per pixel, 128 for an 8 by 4 picture, and the width is widened first so that the product is not
// computed in int.
std::vector<std::uint8_t> Png(int w, int h) {
  platform::Image image;
  image.width = w;
  image.height = h;
  image.rgba.assign(static_cast<std::size_t>(w) * h * 4u, 200);
  return *platform::StbImageCodec().EncodePng(image);
}

class DownloadedImages : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    cloud = std::make_shared<platform::CloudFileStoreDouble>();
    web = std::make_shared<platform::WebRequestsDouble>();
    platform::Services::Set<platform::ICloudFileStore>(cloud);
    platform::Services::Set<platform::IWebRequests>(web);
    cloud->ScriptUrl("HomeBG", "Spring", "https://bucket/HomeBG/Spring");
    cloud->ScriptUrl("Waving_Flags", "Spring", "https://bucket/Waving_Flags/Spring");
    // The two pictures differ in size, so a width of 8 or 6 tells which one was loaded.
    web->ScriptBody("https://bucket/HomeBG/Spring", Png(8, 4));
    web->ScriptBody("https://bucket/Waving_Flags/Spring", Png(6, 3));
  }

  void BuildMenu() {
    LoadScene("menu", [this](Scene&) {
      home = GameObject::Create("HomeBG")->AddComponent<HomeBGImageDownloader>();
      flag = GameObject::Create("Flag")->AddComponent<FlagImageDownloader>();
      GameObject* bg = GameObject::Create("HomeCustomBg");
      background = bg->AddComponent<engine::Image>();
      // Switched off at the start, so finding it active later proves that the setter turned it on.
      bg->SetActive(false);
      GameObject::Create("BgSetter")
          ->AddComponent<HomeBGImageSetterFromRemote>()
          ->HomeCustomBgImage = background.get();
      // Not switched off here, unlike the background. The tests still expect it hidden until a
      // flag is in place, which leaves that to the flag setter.
      pole = GameObject::Create("Danda");
      auto* flagSetter = GameObject::Create("FlagSetter")->AddComponent<FlagImageInHomeSetter>();
      flagSetter->DandaImage = pole;
      cloth = Material::Create("Flag");
      flagSetter->FlagMaterial = cloth;
    });
  }

  std::string DataFile(const std::string& name) const {
    return (fs::path(dataDir()) / name).string();
  }
  // Every file under the data folder and its parent, by name.
  std::vector<std::string> WrittenImages() const {
    // The parent folder is searched because a name such as ../x would land there. The search is
    // recursive, so a file in the data folder is listed twice, which does no harm while callers
    // just ask whether the list is empty.
    std::vector<std::string> names;
    for (const fs::path& dir : {fs::path(dataDir()), fs::path(dataDir()).parent_path()})
      for (const auto& e : fs::recursive_directory_iterator(dir)) {
        const std::string n = e.path().filename().string();
        if (n.ends_with(".jpg") || n.ends_with(".png")) names.push_back(e.path().string());
      }
    return names;
  }
  // "Old" is also the default value, so the check passes both when no name was stored and when the
  // earlier name was kept. It fails once a new name has been written.
  void ExpectNothingStored() {
    EXPECT_EQ(Prefs::GetString(HomeBGImageDownloader::StoredNameKey, "Old"), "Old");
    EXPECT_EQ(Prefs::GetString(FlagImageDownloader::StoredNameKey, "Old"), "Old");
    EXPECT_FALSE(HomeBGImageDownloader::HomeBGImageDownloaded);
    EXPECT_FALSE(HomeBGImageDownloader::CustomOrNotDetermined);
    EXPECT_FALSE(FlagImageDownloader::FlagImageDownloaded);
    EXPECT_TRUE(WrittenImages().empty());
    EXPECT_FALSE(pole->activeSelf());
    EXPECT_FALSE(background->gameObject()->activeSelf());
  }

  std::shared_ptr<platform::CloudFileStoreDouble> cloud;
  std::shared_ptr<platform::WebRequestsDouble> web;
  Ref<HomeBGImageDownloader> home;
  Ref<FlagImageDownloader> flag;
  Ref<engine::Image> background;
  Ref<GameObject> pole;
  std::shared_ptr<Material> cloth;
};

// Goes through the whole life of a picture: request, wait for the cloud, download, display, and a
// second start from the device.
TEST_F(DownloadedImages, DownloadStoresFilesNamesAndShowsThem) {
  BuildMenu();
  home->DownloadImage("Spring");
  flag->DownloadImage("Spring");
  RunFrames(5);
  EXPECT_TRUE(cloud->requests().empty());  // nothing before the cloud start-up
  // Both downloads were asked for earlier and are still waiting. Raising the flag must release
  // them without a second call.
  FireBaseInitializer::IsInitialized = true;
  RunFrames(5);

  // The file name is a fixed prefix, the remote name and an extension. GetImageFromStorage has to
  // build the same name from "Spring" after the restart below.
  EXPECT_TRUE(fs::exists(DataFile("HomeBGSpring.jpg")));
  EXPECT_TRUE(fs::exists(DataFile("FlagsSpring.png")));
  EXPECT_EQ(Prefs::GetString(HomeBGImageDownloader::StoredNameKey), "Spring");
  EXPECT_EQ(Prefs::GetString(FlagImageDownloader::StoredNameKey), "Spring");
  EXPECT_TRUE(HomeBGImageDownloader::HomeBGImageDownloaded);
  EXPECT_TRUE(HomeBGImageDownloader::CustomOrNotDetermined);
  // Fatal, because the next lines read through the sprite.
  ASSERT_TRUE(home->BgImageSprite);
  EXPECT_EQ(home->BgImageSprite->texture->width(), 8);
  EXPECT_EQ(home->BgImageSprite->pivot, glm::vec2(0.5f, 0.5f));
  EXPECT_TRUE(background->gameObject()->activeSelf());
  EXPECT_EQ(background->sprite, "HomeBGSpring");

  // The pole shows within 3 s of real time of the flag, even with the game paused.
  ASSERT_TRUE(FlagImageDownloader::FlagImageDownloaded);
  // With the time scale at zero a wait on game time would not end, so the pole can appear only if
  // its setter counts real time.
  Time::timeScale = 0.f;
  EXPECT_TRUE(RunUntil([this] { return pole->activeSelf(); }, 3.f));
  EXPECT_EQ(cloth->mainTexture(), flag->FlagTexture);

  // A later start loads the same pictures from the device.
  SimulateRestart();
  // The components of the first start are gone, so the menu is built again, which also points the
  // fixture's references at the new ones.
  BuildMenu();
  home->GetImageFromStorage("Spring");
  flag->GetImageFromStorage("Spring");
  // Checked with no frame in between, so reading from the device has to finish within the call,
  // unlike a download.
  EXPECT_TRUE(HomeBGImageDownloader::HomeBGImageDownloaded);
  EXPECT_TRUE(FlagImageDownloader::FlagImageDownloaded);
  EXPECT_EQ(flag->FlagTexture->width(), 6);
  RunFrames(3);
  EXPECT_TRUE(background->gameObject()->activeSelf());
  EXPECT_TRUE(RunUntil([this] { return pole->activeSelf(); }, 3.05f));
}

// Each case runs both downloaders with one bad name and expects no trace of it: no file, no new
// stored name, no flag and nothing on screen.
TEST_F(DownloadedImages, FailuresAndUnsafeNamesStoreNothing) {
  std::vector<std::uint8_t> html{'<', 'h', 't', 'm', 'l', '>'};
  struct Case {
    const char* what;
    std::string name;
  } cases[] = {{"faulted address", "Faulted"},
               {"cancelled address", "Cancelled"},
               {"connection error", "Offline"},
               {"404", "Missing"},
               {"HTML", "Html"},
               {"too wide", "Wide"},
               {"too many bytes", "Huge"},
               {"climbs up", "../x"},
               {"slash", "a/b"}};
  for (const auto& c : cases) {
    // Every case begins with a fresh start so that flags from the one before can't leak in. The
    // doubles are registered again for the new start.
    SimulateRestart();
    platform::Services::Set<platform::ICloudFileStore>(cloud);
    platform::Services::Set<platform::IWebRequests>(web);
    // An earlier name is stored first, because a failed download must leave it as it was.
    Prefs::SetString(HomeBGImageDownloader::StoredNameKey, "Old");
    Prefs::SetString(FlagImageDownloader::StoredNameKey, "Old");
    for (const char* folder : {"HomeBG", "Waving_Flags"}) {
      cloud->ScriptFailure(folder, "Faulted");
      cloud->ScriptFailure(folder, "Cancelled", platform::CloudUrlAnswer::Status::Cancelled);
      const std::string base = std::string("https://bucket/") + folder + "/";
      // These names do get an address, so the failure has to be caught later, in the reply, the
      // picture or the name itself.
      for (const char* n : {"Offline", "Missing", "Html", "Wide", "Huge", "../x", "a/b"})
        cloud->ScriptUrl(folder, n, base + n);
      web->ScriptStatus(base + "Missing", 404);
      web->ScriptBody(base + "Html", html);
      web->ScriptBody(base + "Wide", Png(4097, 1));
      // One byte more than 10 MiB, or 10,485,761 bytes.
      web->ScriptBody(base + "Huge", std::vector<std::uint8_t>(10u * 1024u * 1024u + 1u, 0));
      // The two names with path characters are given valid pictures, so the name is the one thing
      // left to refuse them for.
      web->ScriptBody(base + "../x", Png(2, 2));
      web->ScriptBody(base + "a/b", Png(2, 2));
    }
    BuildMenu();
    FireBaseInitializer::IsInitialized = true;
    home->DownloadImage(c.name);
    flag->DownloadImage(c.name);
    // Longer than the three seconds the pole may take to appear, so one that shows up late is
    // still caught.
    RunRealSeconds(4.f);
    SCOPED_TRACE(c.what);
    ExpectNothingStored();
  }
}

// The background file holds plain text, and the flag file stops after four of the eight bytes of a
// PNG signature. "Autumn" has no file, and "../Spring" points outside the data folder. None of the
// four calls may raise a flag or show a picture.
TEST_F(DownloadedImages, CorruptOrMissingCachedFileSetsNothing) {
  BuildMenu();
  ASSERT_TRUE(AtomicFile::Write(DataFile("HomeBGSpring.jpg"), {'n', 'o', 't', ' ', 'j'}));
  ASSERT_TRUE(AtomicFile::Write(DataFile("FlagsSpring.png"), {0x89, 'P', 'N', 'G'}));
  home->GetImageFromStorage("Spring");
  flag->GetImageFromStorage("Spring");
  home->GetImageFromStorage("Autumn");
  flag->GetImageFromStorage("../Spring");
  RunRealSeconds(4.f);
  EXPECT_FALSE(HomeBGImageDownloader::HomeBGImageDownloaded);
  EXPECT_FALSE(HomeBGImageDownloader::CustomOrNotDetermined);
  EXPECT_FALSE(FlagImageDownloader::FlagImageDownloaded);
  EXPECT_FALSE(pole->activeSelf());
  EXPECT_FALSE(background->gameObject()->activeSelf());
}

// Choosing the default background finishes the setter for good. A later download still succeeds
// and raises its flag, but the background has to stay hidden.
TEST_F(DownloadedImages, DefaultBackgroundEndsTheSetterAndOnlyTheFirstDownloaderActs) {
  BuildMenu();
  HomeBGImageDownloader::SetDefaultImage();
  RunFrames(3);
  EXPECT_FALSE(background->gameObject()->activeSelf());
  // A later download no longer reaches the ended setter.
  FireBaseInitializer::IsInitialized = true;
  home->DownloadImage("Spring");
  RunFrames(5);
  EXPECT_TRUE(HomeBGImageDownloader::HomeBGImageDownloaded);
  EXPECT_FALSE(background->gameObject()->activeSelf());

  // Entering the menu again: a second downloader discards itself, the flags stay.
  LoadScene("menu2",
            [](Scene&) { GameObject::Create("HomeBG")->AddComponent<HomeBGImageDownloader>(); });
  RunFrames(1);
  EXPECT_EQ(FindObjectsOfType<HomeBGImageDownloader>().size(), 1u);
  // The first downloader outlives the scene change and stays the instance, so the newcomer from
  // the second scene is the one removed.
  EXPECT_EQ(HomeBGImageDownloader::GetInstancce(), home.get());
  EXPECT_TRUE(HomeBGImageDownloader::HomeBGImageDownloaded);

  // Setters with no downloader or texture do nothing.
  FlagImageInHomeSetter setter;
  // This setter was built outside a scene and has no pole or material, so the call must return
  // without touching either.
  setter.SetFlag(nullptr);
}

}  // namespace
