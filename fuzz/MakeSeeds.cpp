// Writes the seed corpus of every fuzz target: save files as the writer makes them, with the
// typed backing arrays of lists and queues (spare slots of both kinds included). The corpus
// also keeps files in the object-array form of earlier builds ("earlier-*") and files written
// by .NET's BinaryFormatter ("dotnet-*"), which this tool does not make.
//   fuzz_make_seeds <corpus folder>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "FuzzRecord.h"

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
  return 0;
}
