/*
 * Reads the campaign's levels from JSON and puts them on game objects. Load takes the chapter
 * sizes, then passes the level entries one by one through ReadRecord, which checks type and range,
 * and stops at the first entry it refuses. CheckMissions then mends the accepted records against
 * the mission rules, and the chapter sizes are compared with the count. AddTo comes later and
 * copies each record into a component on a child object.
 */
#include "match/CampaignLevelsData.h"

#include <string>

#include "core/EditorDataFile.h"
#include "core/GunUpgradeDetail.h"
#include "engine/Engine.h"

namespace {
// Fills r from one entry and returns false when the level cannot be used. Fields read with a
// fallback of -1 are required, as -1 lies outside their ranges; the later ones have a usable
// default and never refuse the level.
bool ReadRecord(const EditorDataFile& f, const nlohmann::json& j, const std::string& where,
                int expectedNumber, int catalogueSize, CampaignLevelsData::Record& r) {
  if (!j.is_object()) {
    f.Report(where, "is not a level record");
    return false;
  }
  r.ThisLevelNumber = f.Int(j, where, "ThisLevelNumber", -1);
  // The number must equal the entry's place plus one, because levels are looked up by position. A
  // gap or a duplicate would shift the levels after it.
  if (r.ThisLevelNumber != expectedNumber) {
    f.Report(EditorDataFile::Join(where, "ThisLevelNumber"),
             "is not " + std::to_string(expectedNumber) + "; the list ends before it");
    return false;
  }
  // A mode without a mission (bomb defusal, 4) is refused like any other bad value.
  r.MapForThisLevel = f.Int(j, where, "MapForThisLevel", -1, 0, 3);
  r.WeatherForThisLevel = f.Int(j, where, "WeatherForThisLevel", -1, 0, 2);
  r.ModeForThisLevel = f.Int(j, where, "ModeForThisLevel", -1, 0, 3);
  r.GunForThisLevel = f.Int(j, where, "GunForThisLevel", -1, 0, 2);
  // With 12 guns the index may be 0 to 11; with an empty catalogue only 0 passes.
  r.RecommendedGunIndex =
      f.Int(j, where, "RecommendedGunIndex", -1, 0, catalogueSize > 0 ? catalogueSize - 1 : 0);
  r.TimeAlocated = f.Int(j, where, "TimeAlocated", -1, 1, 3600);
  r.NumberOfEnemies = f.Int(j, where, "NumberOfEnemies", -1, 1, 100);
  // Tested after all required fields are read, so one load can report several bad fields of the
  // same record.
  if (r.MapForThisLevel < 0 || r.WeatherForThisLevel < 0 || r.ModeForThisLevel < 0 ||
      r.GunForThisLevel < 0 || r.RecommendedGunIndex < 0 || r.TimeAlocated < 0 ||
      r.NumberOfEnemies < 0)
    return false;
  r.OpponentsLife = f.Int(j, where, "OpponentsLife", 0, 0, 100);
  r.OpponentsSpeed = f.Int(j, where, "OpponentsSpeed", 0, 0, 100);
  r.Visibility = f.Int(j, where, "Visibility", 0, 0, 100);
  r.ZoomInLevel = f.Int(j, where, "ZoomInLevel", 0, 0, 100);
  r.PlayersHealth = f.Int(j, where, "PlayersHealth", 50, 0, 100);
  r.OpponentHasFire = f.Bool(j, where, "OpponentHasFire", false);
  r.IsNightMode = f.Bool(j, where, "IsNightMode", false);
  r.IsFirstLevelOfThisType = f.Bool(j, where, "IsFirstLevelOfThisType", false);
  r.PositionIndex = f.Int(j, where, "PositionIndex", 0, 0, 100);
  r.MapPartForIndustryMap = f.Int(j, where, "MapPartForIndustryMap", 1, 1, 2);
  r.NumberOfTents = f.Int(j, where, "NumberOfTents", 0, 0, 100);
  r.PlayTutorial = f.Bool(j, where, "PlayTutorial", false);
  return true;
}
}  // namespace

void CampaignLevelsData::Record::ApplyTo(LevelDetailsForCampaign& d) const {
  using L = LevelDetailsForCampaign;
  d.ThisLevelNumber = ThisLevelNumber;
  // The casts check nothing: the numbers in the data must match the enumerators' values, so
  // renumbering an enum changes what existing level data means.
  d.MapForThisLevel = static_cast<L::Map>(MapForThisLevel);
  d.WeatherForThisLevel = static_cast<L::Weather>(WeatherForThisLevel);
  d.ModeForThisLevel = static_cast<L::LevelMode>(ModeForThisLevel);
  d.GunForThisLevel = static_cast<L::Gun>(GunForThisLevel);
  d.OpponentsLife = OpponentsLife;
  d.OpponentsSpeed = OpponentsSpeed;
  d.TimeAlocated = TimeAlocated;
  d.Visibility = Visibility;
  d.ZoomInLevel = ZoomInLevel;
  d.NumberOfEnemies = NumberOfEnemies;
  d.OpponentHasFire = OpponentHasFire;
  d.IsNightMode = IsNightMode;
  d.PlayersHealth = PlayersHealth;
  d.IsFirstLevelOfThisType = IsFirstLevelOfThisType;
  d.PositionIndex = PositionIndex;
  d.MapPartForIndustryMap = static_cast<L::IndustrialMapPart>(MapPartForIndustryMap);
  d.NumberOfTents = NumberOfTents;
  d.PlayTutorial = PlayTutorial;
  d.RecommendedGunIndex = RecommendedGunIndex;
}

CampaignLevelsData CampaignLevelsData::Load(int catalogueSize) {
  CampaignLevelsData d;
  EditorDataFile f(kFileName);
  const nlohmann::json& root = f.root();
  if (const nlohmann::json* sizes = f.Array(root, "", "chapterSizes")) {
    if (sizes->size() != kChapters)
      f.Report("chapterSizes", "does not list " + std::to_string(kChapters) + " chapters");
    // Sizes past the fifth are dropped, and an entry that is negative or not an integer becomes 0
    // rather than being skipped, so the later chapters keep their index.
    for (std::size_t i = 0; i < sizes->size() && i < kChapters; ++i)
      d.chapterSizes.push_back((*sizes)[i].is_number_integer() && (*sizes)[i].get<int>() >= 0
                                   ? (*sizes)[i].get<int>()
                                   : 0);
  }
  if (const nlohmann::json* list = f.Array(root, "", "levels")) {
    for (std::size_t i = 0; i < list->size(); ++i) {
      Record r;
      // The entry at index 2 must carry level number 3. On a refusal the levels already read are
      // kept and the rest are not looked at.
      if (!ReadRecord(f, (*list)[i], "levels[" + std::to_string(i) + "]", static_cast<int>(i) + 1,
                      catalogueSize, r))
        break;
      d.levels.push_back(r);
    }
  }
  // Needs the ranges ReadRecord has enforced: mode and map, each 0 to 3, index arrays of four
  // there.
  d.CheckMissions(f);
  int total = 0;
  for (int size : d.chapterSizes) total += size;
  // A mismatch is only reported; sizes of 10, 10, 10, 10 and 10 with 48 levels read leave both
  // lists as they are.
  if (total != static_cast<int>(d.levels.size()))
    f.Report("chapterSizes", "add up to " + std::to_string(total) + " levels, the list holds " +
                                 std::to_string(d.levels.size()));
  return d;
}

void CampaignLevelsData::AddTo(engine::GameObject* table) const {
  if (!table) return;
  for (const Record& r : levels) {
    engine::GameObject* child = engine::GameObject::Create(
        "Level " + std::to_string(r.ThisLevelNumber), table->transform());
    r.ApplyTo(*child->AddComponent<LevelDetailsForCampaign>());
    child->AddComponent<GunUpgradeDetail>();
  }
}
