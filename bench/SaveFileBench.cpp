/*
 * Times the game's save records at two levels: NrbfSerializer alone on bytes in memory, and
 * FileManagerMainMenu writing and reading files. Both levels use the same fixed profile and
 * inventory, so setting a Save beside its Encode shows what storage adds. Whatever touches the
 * disk must get the file manager through Store, which first points the data path at a temporary
 * folder. The load benchmarks write their own file before timing, so they work alone or in any
 * order.
 */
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
  // The process id keeps two runs started at once out of each other's folder.
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("fps-bench-" + std::to_string(::getpid()));
  BenchFolder() {
    engine::Runtime::Reset();
    engine::Application::SetPersistentDataPath(dir.string());
  }
  ~BenchFolder() {
    // The error_code overload reports failure without throwing; an exception leaving a destructor
    // would end the program.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

FileManagerMainMenu& Store() {
  // Built on the first call, so the data path is already set when GetInstance runs on the next
  // line. Runs of only the in-memory benchmarks never create it.
  static BenchFolder folder;
  return FileManagerMainMenu::GetInstance();
}

PersonalInfoMainMenu Profile() {
  PersonalInfoMainMenu p;
  p.TotalGame = 120;
  p.TotalKills = 800;
  // Larger than 4,294,967,295, so the value does not fit in 32 bits.
  p.TotalCash = 5'000'000'000ull;
  p.UserName = "Player";
  return p;
}

std::vector<PurchaseRecord> Inventory() {
  std::vector<PurchaseRecord> v;
  // The type cycles through the values 0 to 5: record 8 is {8, type 2, 8}.
  for (int i = 0; i < 200; ++i) v.push_back({i, static_cast<AssetData::AmoType>(i % 6), i});
  return v;
}

// Built once and shared by both directions, so making the names is not paid for on every pass.
const engine::serialization::NrbfNames& Names() {
  static const engine::serialization::NrbfNames names{
      std::string(FileManagerMainMenu::kLibraryName)};
  return names;
}

template <class T>
using Envelope = FileManagerMainMenu::VersionPackedSerializedData<T>;

// Encoding and decoding alone, in memory: the part of a save or a load that is the game's own
// work. The Save/Load benchmarks below add the disk (an atomic replace with a flush).
template <class T>
void Encode(benchmark::State& state, const T& record) {
  Envelope<T> e{1.f, record};
  std::size_t bytes = 0;
  for (auto _ : state) {
    auto out = engine::serialization::NrbfSerializer::Serialize(e, Names());
    // The input never changes, so the size left after the last pass is that of one encoded record.
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

template <class T>
void Decode(benchmark::State& state, const T& record) {
  // Encoded once outside the loop, so only the decoding is timed.
  auto bytes = engine::serialization::NrbfSerializer::Serialize(Envelope<T>{1.f, record}, Names());
  Envelope<T> e;
  for (auto _ : state) {
    bool ok = engine::serialization::NrbfSerializer::Deserialize(bytes, Names(), e);
    benchmark::DoNotOptimize(ok);
    // A decode that gives up early could look fast, so a failure is reported as an error and not
    // as a time.
    if (!ok) state.SkipWithError("the encoded record does not read back");
  }
}

void BM_EncodeProfile(benchmark::State& state) {
  Encode(state, Profile());
}
BENCHMARK(BM_EncodeProfile);

void BM_DecodeProfile(benchmark::State& state) {
  Decode(state, Profile());
}
BENCHMARK(BM_DecodeProfile);

void BM_EncodeInventory200(benchmark::State& state) {
  Encode(state, Inventory());
}
BENCHMARK(BM_EncodeInventory200);

void BM_DecodeInventory200(benchmark::State& state) {
  Decode(state, Inventory());
}
BENCHMARK(BM_DecodeInventory200);

void BM_SaveProfile(benchmark::State& state) {
  auto& store = Store();
  auto p = Profile();
  // Each pass saves to the same path, so after the first one the timing is of replacing an
  // existing file.
  for (auto _ : state)
    benchmark::DoNotOptimize(store.SerializeAndSave(p, std::string(C::PERSONALINFOPATH), 1.f));
}
BENCHMARK(BM_SaveProfile);

void BM_LoadProfile(benchmark::State& state) {
  auto& store = Store();
  // Untimed; without it the loop could be timing a load that finds no file.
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
  // Every pass loads into the same vector, so 200 here also shows that a load replaces the old
  // contents and does not append to them.
  state.counters["lines"] = static_cast<double>(inv.size());
}
BENCHMARK(BM_LoadInventory200);

}  // namespace
