#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/FileManagerMainMenu.h"
#include "core/PersonalInfoMainMenu.h"
#include "core/PlayerConstantDataMainMenu.h"
#include "core/PurchaseRecord.h"
#include "engine/Engine.h"

namespace {

using C = PlayerConstantDataMainMenu;

// A private data folder for the run, so the benchmark never touches a player's saves; it is
// removed when the program ends.
struct BenchFolder {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("fps-bench-" + std::to_string(::getpid()));
  BenchFolder() {
    engine::Runtime::Reset();
    engine::Application::SetPersistentDataPath(dir.string());
  }
  ~BenchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

FileManagerMainMenu& Store() {
  static BenchFolder folder;
  return FileManagerMainMenu::GetInstance();
}

PersonalInfoMainMenu Profile() {
  PersonalInfoMainMenu p;
  p.TotalGame = 120;
  p.TotalKills = 800;
  p.TotalCash = 5'000'000'000ull;
  p.UserName = "Player";
  return p;
}

std::vector<PurchaseRecord> Inventory() {
  std::vector<PurchaseRecord> v;
  for (int i = 0; i < 200; ++i) v.push_back({i, static_cast<AssetData::AmoType>(i % 6), i});
  return v;
}

void BM_SaveProfile(benchmark::State& state) {
  auto& store = Store();
  auto p = Profile();
  for (auto _ : state)
    benchmark::DoNotOptimize(store.SerializeAndSave(p, std::string(C::PERSONALINFOPATH), 1.f));
}
BENCHMARK(BM_SaveProfile);

void BM_LoadProfile(benchmark::State& state) {
  auto& store = Store();
  store.SerializeAndSave(Profile(), std::string(C::PERSONALINFOPATH), 1.f);
  PersonalInfoMainMenu p;
  float version = 0.f;
  for (auto _ : state)
    benchmark::DoNotOptimize(
        store.DeserializeAndGetData(p, version, std::string(C::PERSONALINFOPATH)));
}
BENCHMARK(BM_LoadProfile);

void BM_SaveInventory200(benchmark::State& state) {
  auto& store = Store();
  auto inv = Inventory();
  for (auto _ : state)
    benchmark::DoNotOptimize(
        store.SerializeAndSave(inv, std::string(C::ASSETPURCHASEINFOPATH), 1.f));
}
BENCHMARK(BM_SaveInventory200);

void BM_LoadInventory200(benchmark::State& state) {
  auto& store = Store();
  store.SerializeAndSave(Inventory(), std::string(C::ASSETPURCHASEINFOPATH), 1.f);
  std::vector<PurchaseRecord> inv;
  float version = 0.f;
  for (auto _ : state)
    benchmark::DoNotOptimize(
        store.DeserializeAndGetData(inv, version, std::string(C::ASSETPURCHASEINFOPATH)));
  state.counters["lines"] = static_cast<double>(inv.size());
}
BENCHMARK(BM_LoadInventory200);

}  // namespace
