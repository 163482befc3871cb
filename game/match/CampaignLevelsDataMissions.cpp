#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "core/Constants.h"
#include "core/EditorDataFile.h"
#include "engine/storage/Application.h"
#include "match/CampaignLevelsData.h"
#include "scenes/MapLayout.h"

namespace {
using Mission = MapLayout::Mission;

constexpr int kSniperBots = 4;

std::string_view MapName(int map) {
  switch (map) {
    case 0:
      return Constants::IndustrialMap;
    case 1:
      return Constants::DirtMap;
    case 2:
      return Constants::WinterMap;
    default:
      return Constants::SciFiMap;
  }
}

Mission MissionOf(int mode) {
  switch (mode) {
    case 0:
      return Mission::Sniper;
    case 1:
      return Mission::Hostage;
    case 2:
      return Mission::Safeguard;
    default:
      return Mission::Shelter;
  }
}

// The map's layout, or nothing when the data has no file for it (its levels are then checked
// without the set counts; the map scene reports the missing file when it is played).
std::optional<MapLayout> LayoutOf(int map) {
  std::string_view name = MapName(map);
  std::filesystem::path file =
      std::filesystem::path(engine::Application::dataRoot()) / MapLayout::FileName(name);
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return std::nullopt;
  MapLayout layout;
  MapLayout::Load(name, layout);
  return layout;
}

// The first set of `kind` standing in the record's part of the industrial map, else 0.
int SetOfPart(const MapLayout& layout, Mission kind, int mapPart) {
  for (std::size_t i = 0; i < layout.SetCount(kind); ++i)
    if (layout.PartOfSet(kind, i) == mapPart - 1) return static_cast<int>(i);
  return 0;
}
}  // namespace

void CampaignLevelsData::CheckMissions(const EditorDataFile& f) {
  std::array<std::optional<MapLayout>, 4> layouts;
  std::array<bool, 4> loaded{};
  std::array<bool, 4> seenMode{};
  for (std::size_t i = 0; i < levels.size(); ++i) {
    Record& r = levels[i];
    const std::string where = "levels[" + std::to_string(i) + "]";
    auto path = [&](std::string_view key) { return EditorDataFile::Join(where, key); };
    const auto mode = static_cast<std::size_t>(r.ModeForThisLevel);
    const Mission kind = MissionOf(r.ModeForThisLevel);

    // The tutorial belongs to a type's first level only, and comes with its flag.
    const bool first = !seenMode[mode];
    seenMode[mode] = true;
    if (r.IsFirstLevelOfThisType != first) {
      f.Report(path("IsFirstLevelOfThisType"),
               first ? "is not set on its type's first level; it is set"
                     : "is set on a level after its type's first; it is cleared");
      r.IsFirstLevelOfThisType = first;
    }
    if (r.PlayTutorial != r.IsFirstLevelOfThisType) {
      f.Report(path("PlayTutorial"), "differs from IsFirstLevelOfThisType; it takes its value");
      r.PlayTutorial = r.IsFirstLevelOfThisType;
    }
    if (kind == Mission::Sniper && r.NumberOfEnemies > kSniperBots) {
      f.Report(path("NumberOfEnemies"), "is above the sniper mission's four bots; 4 is used");
      r.NumberOfEnemies = kSniperBots;
    }

    const auto map = static_cast<std::size_t>(r.MapForThisLevel);
    if (!loaded[map]) {
      layouts[map] = LayoutOf(r.MapForThisLevel);
      loaded[map] = true;
    }
    if (kind == Mission::Shelter) {
      const int most = layouts[map] ? static_cast<int>(layouts[map]->SmallestShelterSet()) : 0;
      if (r.NumberOfTents < 1) {
        f.Report(path("NumberOfTents"), "is below 1 on a shelter level; 1 is used");
        r.NumberOfTents = 1;
      } else if (most > 0 && r.NumberOfTents > most) {
        f.Report(path("NumberOfTents"),
                 "is above the map's smallest shelter set; " + std::to_string(most) + " is used");
        r.NumberOfTents = most;
      }
    }
    if (!layouts[map]) continue;
    const MapLayout& layout = *layouts[map];
    const std::size_t sets = layout.SetCount(kind);
    if (sets == 0) {
      f.Report(path("PositionIndex"), "names no set: the map holds none of this type");
      continue;
    }
    // On the industrial map the hostage mission takes the record's set, which must stand in the
    // record's part; the other types take their part's set whatever the index says.
    const bool industrial = layout.parts.size() > 1;
    const int fallback = industrial ? SetOfPart(layout, kind, r.MapPartForIndustryMap) : 0;
    if (r.PositionIndex < 0 || static_cast<std::size_t>(r.PositionIndex) >= sets) {
      f.Report(path("PositionIndex"), "names no set of the map (" + std::to_string(sets) +
                                          " sets); " + std::to_string(fallback) + " is used");
      r.PositionIndex = fallback;
    } else if (industrial && kind == Mission::Hostage &&
               layout.PartOfSet(kind, static_cast<std::size_t>(r.PositionIndex)) !=
                   r.MapPartForIndustryMap - 1) {
      f.Report(path("PositionIndex"),
               "names a set of the other map part; " + std::to_string(fallback) + " is used");
      r.PositionIndex = fallback;
    }
  }
}
