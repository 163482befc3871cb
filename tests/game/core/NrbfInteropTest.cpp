#include <algorithm>
#include <deque>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/DayRecord.h"
#include "core/FileManagerMainMenu.h"
#include "core/LevelInfo.h"
#include "core/PersonalInfoMainMenu.h"
#include "core/PlayerConstantDataMainMenu.h"
#include "core/PurchaseRecord.h"
#include "support/EngineFixture.h"

using C = PlayerConstantDataMainMenu;

// Save files written by .NET's BinaryFormatter (tests/data/nrbf, values in expected.json) read
// as the game's own, and what the game writes holds the records that serializer writes.
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << path;
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

Bytes Sample(const std::string& name) {
  return Slurp(std::string(FPS_TEST_FILES) + "/nrbf/" + name);
}

nlohmann::json Expected(const std::string& name) {
  std::ifstream in(std::string(FPS_TEST_FILES) + "/nrbf/expected.json");
  return nlohmann::json::parse(in).at(name);
}

std::size_t Find(const Bytes& hay, const Bytes& needle, std::size_t from = 0) {
  auto it =
      std::search(hay.begin() + static_cast<long>(from), hay.end(), needle.begin(), needle.end());
  return it == hay.end() ? std::string::npos : static_cast<std::size_t>(it - hay.begin());
}

Bytes Text(const std::string& s) {
  return Bytes(s.begin(), s.end());
}

Bytes Slice(const Bytes& b, std::size_t at, std::size_t n) {
  EXPECT_LE(at + n, b.size());
  return Bytes(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at + n));
}

class NrbfInterop : public testing_support::EngineFixture {
 protected:
  FileManagerMainMenu& store() { return FileManagerMainMenu::GetInstance(); }
  void Install(std::string_view path, const Bytes& bytes) {
    store();  // makes the save folder
    std::ofstream out(dataDir() + "/" + std::string(path), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
  }
  Bytes Saved(std::string_view path) { return Slurp(dataDir() + "/" + std::string(path)); }

  std::vector<LevelInfo> ExpectedLevels() {
    std::vector<LevelInfo> levels;
    const nlohmann::json expected = Expected("LevelStars.stars");
    for (const auto& e : expected.at("Data")) levels.push_back({e.at("Level")});
    return levels;
  }
  std::deque<DayRecord> ExpectedDays() {
    std::deque<DayRecord> days;
    const nlohmann::json expected = Expected("StatsData");
    for (const auto& e : expected.at("Data")) days.push_back({e.at("Kills"), e.at("Headshots")});
    return days;
  }
};

}  // namespace

TEST_F(NrbfInterop, BothSamplesLoadAsTheGamesOwnSaveFiles) {
  Install(C::LEVELSTARINFOPATH, Sample("LevelStars.stars"));
  Install(C::STATSDATA, Sample("StatsData"));

  std::vector<LevelInfo> levels;
  float version = 0.f;
  ASSERT_TRUE(store().DeserializeAndGetData(levels, version, std::string(C::LEVELSTARINFOPATH)));
  EXPECT_EQ(version, Expected("LevelStars.stars").at("Version").get<float>());
  EXPECT_EQ(levels, ExpectedLevels());
  EXPECT_EQ(levels, (std::vector<LevelInfo>{{1}, {42}, {-7}}));

  // The queue's tail is below its head: slots 6..15 then 0 hold it, oldest first.
  std::deque<DayRecord> days;
  version = 0.f;
  ASSERT_TRUE(store().DeserializeAndGetData(days, version, std::string(C::STATSDATA)));
  EXPECT_EQ(version, 1.0f);
  ASSERT_EQ(days.size(), 11u);
  EXPECT_EQ(days, ExpectedDays());
  EXPECT_EQ(days.front(), (DayRecord{27, 7}));
  EXPECT_EQ(days.back(), (DayRecord{37, 17}));
}

TEST_F(NrbfInterop, AListOfValueRecordsIsWrittenAsThatSerializerWritesIt) {
  // Every id, the library order, the backing array's length and its spare default record all
  // follow that serializer, so the whole file matches byte for byte.
  ASSERT_TRUE(store().SerializeAndSave(ExpectedLevels(), std::string(C::LEVELSTARINFOPATH), 1.0f));
  EXPECT_EQ(Saved(C::LEVELSTARINFOPATH), Sample("LevelStars.stars"));
}

TEST_F(NrbfInterop, AQueueOfClassRecordsHoldsTheRecordsThatSerializerWrites) {
  ASSERT_TRUE(store().SerializeAndSave(ExpectedDays(), std::string(C::STATSDATA), 1.0f));
  Bytes ours = Saved(C::STATSDATA);
  Bytes theirs = Sample("StatsData");

  // Header, both libraries, the envelope and the queue's class record up to its `_array`
  // reference: the queue's own head, tail and version are its history, not the format's.
  std::size_t arrayType = Find(theirs, Text("\x0b"
                                            "DayRecord[]"));
  ASSERT_NE(arrayType, std::string::npos);
  std::size_t prefix = arrayType + 12 + 4 + 4 + 4 + 5;
  EXPECT_EQ(Slice(ours, 0, prefix), Slice(theirs, 0, prefix));
  // `_size`, then the typed array's header: BinaryArray 5, one dimension of 16, of class
  // DayRecord from the game's library.
  EXPECT_EQ(Slice(ours, prefix + 8, 4), Slice(theirs, prefix + 8, 4));
  EXPECT_EQ(Slice(ours, prefix + 16, 29), Slice(theirs, prefix + 16, 29));
  EXPECT_EQ(ours[prefix + 16], 7);
  // The first element object carries the class record; the others refer back to it.
  std::size_t record = Find(theirs, Text(std::string("\x05\x06\x00\x00\x00\x09"
                                                     "DayRecord",
                                                     15)));
  ASSERT_NE(record, std::string::npos);
  std::size_t header = 1 + 4 + 10 + 4 + 6 + 10 + 2 + 2 + 4;
  EXPECT_NE(Find(ours, Slice(theirs, record, header)), std::string::npos);

  // Ours packs the queue from slot 0 with its five spare slots as one null run.
  EXPECT_NE(Find(ours, {0x09, 0x10, 0, 0, 0, 0x0d, 0x05}), std::string::npos);
  std::deque<DayRecord> back;
  float version = 0.f;
  ASSERT_TRUE(store().DeserializeAndGetData(back, version, std::string(C::STATSDATA)));
  EXPECT_EQ(back, ExpectedDays());
}

TEST_F(NrbfInterop, InventoryOfClassRecordsUsesATypedArrayWithNullSpareSlots) {
  std::vector<PurchaseRecord> records;
  for (int i = 0; i < 5; ++i) records.push_back({i, AssetData::AmoType::Bullet, i * 10});
  ASSERT_TRUE(store().SerializeAndSave(records, std::string(C::ASSETPURCHASEINFOPATH), 1.0f));
  Bytes saved = Saved(C::ASSETPURCHASEINFOPATH);
  EXPECT_NE(Find(saved, Text("\x10PurchaseRecord[]")), std::string::npos);
  // Five records in an array of 8: three spare slots as one null run, no object array.
  EXPECT_NE(Find(saved, {0x0d, 0x03, 0x05}), std::string::npos);
  std::vector<PurchaseRecord> back;
  float version = 0.f;
  ASSERT_TRUE(store().DeserializeAndGetData(back, version, std::string(C::ASSETPURCHASEINFOPATH)));
  EXPECT_EQ(back, records);
}

TEST_F(NrbfInterop, NullAndEmptyTextsStayApart) {
  PersonalInfoMainMenu in;
  in.UserName = "";         // empty
  in.Email = std::nullopt;  // absent
  in.Country = "NZ";
  ASSERT_TRUE(store().SerializeAndSave(in, std::string(C::PERSONALINFOPATH), 1.0f));
  PersonalInfoMainMenu out;
  out.Email = "overwritten";
  float version = 0.f;
  ASSERT_TRUE(store().DeserializeAndGetData(out, version, std::string(C::PERSONALINFOPATH)));
  ASSERT_TRUE(out.UserName.has_value());
  EXPECT_EQ(*out.UserName, "");
  EXPECT_FALSE(out.Email.has_value());
  EXPECT_FALSE(out.UserId.has_value());
  EXPECT_EQ(out.Country, "NZ");
  EXPECT_EQ(out, in);
}
