// Writes the seed corpus of every fuzz target: save files as the writer makes them, with the
// typed backing arrays of lists and queues (spare slots of both kinds included); the stored
// settings and the notification schedule as their writers save them, whole and cut short; the
// remote configuration as the service would answer; small pictures in both formats. The corpus
// also keeps files in the object-array form of earlier builds ("earlier-*"), files written by
// .NET's BinaryFormatter ("dotnet-*") and the shipped default layout ("shipped-*"), which this
// tool does not make.
//   fuzz_make_seeds <corpus folder>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "FuzzRecord.h"
#include "engine/storage/Application.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Prefs.h"
#include "platform/IImageCodec.h"
#include "platform/notifications/NotificationScheduleFile.h"

namespace fs = std::filesystem;
using engine::serialization::NrbfSerializer;

namespace {

template <int Kind>
void Seed(const fs::path& folder, const std::string& target, int index,
          const typename fuzz::RecordOf<Kind>::type& record) {
  fuzz::Envelope<Kind> e{1.f, record};
  auto bytes = NrbfSerializer::Serialize(e, fuzz::Names());
  fs::create_directories(folder / target);
  std::ofstream out(folder / target / ("seed-" + std::to_string(index)), std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
}

void Put(const fs::path& folder, const std::string& target, const std::string& name,
         std::string_view bytes) {
  fs::create_directories(folder / target);
  std::ofstream out(folder / target / name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<long>(bytes.size()));
}

void Put(const fs::path& folder, const std::string& target, const std::string& name,
         const std::vector<std::uint8_t>& bytes) {
  Put(folder, target, name,
      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// The stored settings as the engine saves them, whole and cut inside the last table.
void PrefsSeeds(const fs::path& dir, const fs::path& scratch) {
  engine::Application::SetPersistentDataPath(scratch.string());
  engine::Prefs::DeleteAll();
  engine::Prefs::SetInt("ISFIRSTGAME", 0);
  engine::Prefs::SetInt("CURRENTLYSELECTEDGUN", 13);
  engine::Prefs::SetInt("CheckInternetAfterLevel", 45);
  engine::Prefs::SetFloat("SENSITIVITY", 0.35f);
  engine::Prefs::SetFloat("largest", std::numeric_limits<float>::max());
  engine::Prefs::SetString("gamemode", "4vs4gamemode");
  engine::Prefs::SetString("FlagImageLink", "Spring");
  engine::Prefs::Save();
  std::string whole = *engine::AtomicFile::ReadText(engine::Prefs::FilePath());
  engine::Prefs::Forget();
  Put(dir, "prefs", "seed-0", whole);
  Put(dir, "prefs", "seed-1", whole.substr(0, whole.find("\"gamemode\"") + 5));
  Put(dir, "prefs", "seed-2", std::string_view("{}"));
}

void NotificationSeeds(const fs::path& dir, const fs::path& scratch) {
  platform::NotificationSchedule s;
  s.channels.push_back({"daily", "Daily reward", 3, "Come back for your reward"});
  platform::Notification later{"Your reward", "Cash is waiting \xF0\x9F\x92\xB0",
                               "icon_small",  "icon_large",
                               1.9e9,         "reward"};
  platform::Notification due{"Soldier!", "The match is on", "icon_small", "", 1.0e9, ""};
  s.scheduled = {{1, "daily", due}, {2, "daily", later}};
  s.displayed = {{3, "daily", due}};
  const auto path = (scratch / "notifications.json").string();
  std::vector<std::pair<std::string, platform::NotificationSchedule>> seeds = {{"seed-0", {}},
                                                                               {"seed-1", s}};
  s.opened = platform::NotificationRecord{3, "daily", due};
  seeds.push_back({"seed-2", s});
  // Out of fire-time order, as a file edited by hand may be.
  std::swap(s.scheduled[0], s.scheduled[1]);
  s.opened.reset();
  seeds.push_back({"seed-3", s});
  for (const auto& [name, schedule] : seeds) {
    platform::NotificationScheduleFile::Save(path, schedule);
    Put(dir, "notifications", name, *engine::AtomicFile::ReadText(path));
  }
}

void RemoteConfigSeeds(const fs::path& dir) {
  Put(dir, "remote_config", "seed-0", std::string_view("{}"));
  Put(dir, "remote_config", "seed-1",
      std::string_view(R"({"ShowAdBeforeGame": true, "CheckInternetAfterLevel": 30,
 "ShowInitStory": true, "AskReviewAtLevel": 7, "LatestAppVersion": "2.0",
 "UpdateCompulsary": true, "AskForAppUpdate": true, "FlagImageLink": "Spring",
 "HomeBgLink": "Winter", "InternetNeededFor4v4": false})"));
  // The values as texts and numbers of other kinds, which the client converts.
  Put(dir, "remote_config", "seed-2",
      std::string_view(R"({"ShowAdBeforeGame": "yes", "CheckInternetAfterLevel": "12",
 "AskReviewAtLevel": 3.9, "UpdateCompulsary": 1, "AskForAppUpdate": "on",
 "FlagImageLink": "Default", "HomeBgLink": "Default", "InternetNeededFor4v4": "0"})"));
}

// Small pictures as the codec writes them: the formats of the background and the flag.
void ImageSeeds(const fs::path& dir) {
  auto& codec = platform::Services::Get<platform::IImageCodec>();
  platform::Image image;
  image.width = 7;
  image.height = 5;
  for (int i = 0; i < image.width * image.height; ++i)
    for (int c = 0; c < 4; ++c)
      image.rgba.push_back(static_cast<std::uint8_t>(c == 3 ? 255 - i : i * 37 + c * 60));
  Put(dir, "image", "seed-0.png", *codec.EncodePng(image));
  Put(dir, "image", "seed-1.jpg", *codec.EncodeJpeg(image, 75));
  image.width = 16;
  image.height = 16;
  image.rgba.assign(16u * 16u * 4u, 200);
  Put(dir, "image", "seed-2.png", *codec.EncodePng(image));
  Put(dir, "image", "seed-3.jpg", *codec.EncodeJpeg(image, 20));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: fuzz_make_seeds <corpus folder>\n";
    return 2;
  }
  fs::path dir = argv[1];

  PersonalInfoMainMenu p;
  Seed<1>(dir, "personal_info", 0, p);
  p.TotalGame = 3;
  p.TotalCash = 5'000'000'000ull;
  p.KillToDeathRatio = 1.5f;
  p.UserName = "Zoë";
  p.Country = "NZ";
  Seed<1>(dir, "personal_info", 1, p);

  Seed<2>(dir, "level_stars", 0, {});
  Seed<2>(dir, "level_stars", 1, {{1}, {2}, {3}});  // one spare default record
  Seed<2>(dir, "level_stars", 2, {{1}, {2}, {3}, {4}, {5}});

  Seed<3>(dir, "purchases", 0, {});
  Seed<3>(dir, "purchases", 1,
          {{12, AssetData::AmoType::Guns, 1},
           {2, AssetData::AmoType::Bullet, 120},
           {11, AssetData::AmoType::Kelvar, 2}});  // one spare null slot
  Seed<3>(dir, "purchases", 2,
          {{6, AssetData::AmoType::Bullet, 60},
           {8, AssetData::AmoType::Bullet, 30},
           {2, AssetData::AmoType::Bullet, 120},
           {9, AssetData::AmoType::Grenade, 3},
           {10, AssetData::AmoType::Helmet, 1}});  // a run of three null slots

  SettingsManagerMainMenu::SettingsWrapper s;
  Seed<4>(dir, "settings", 0, s);
  s.WrapperControlData = {40, true, true};
  s.WrapperMediaData = {SettingsMainMenu::GraphicsQuality::HIGH,
                        SettingsMainMenu::FrameRate::FPS_HIGH, 60, 80, 70};
  Seed<4>(dir, "settings", 1, s);

  Seed<5>(dir, "stats", 0, {});
  Seed<5>(dir, "stats", 1, {{3, 1}, {5, 2}, {0, 0}});
  Seed<5>(dir, "stats", 2, {{1, 1}, {2, 2}, {3, 3}, {4, 4}});  // a full queue: the tail wraps

  ButtonPosition b;
  Seed<6>(dir, "button_position", 0, b);
  b.JoystickPosition = {120.f, 180.f, 10.f};
  b.ReloadButtonPosition = {1600.f, 700.f, 10.f};
  Seed<6>(dir, "button_position", 1, b);

  const fs::path scratch = fs::temp_directory_path() / "fps-fuzz-seeds";
  fs::remove_all(scratch);
  fs::create_directories(scratch);
  PrefsSeeds(dir, scratch);
  NotificationSeeds(dir, scratch);
  RemoteConfigSeeds(dir);
  ImageSeeds(dir);
  fs::remove_all(scratch);
  return 0;
}
