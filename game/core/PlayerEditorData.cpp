/*
 * Reads the starting profile and the arsenal numbers from the editor data file and copies them
 * into the components that use them. One table ties each arsenal name to its field, fallback and
 * minimum; Load fills a map by these names and Apply walks the same table to write the values out.
 */
#include "core/PlayerEditorData.h"

#include <utility>
#include <vector>

#include "core/EditorDataFile.h"
#include "core/FetchingAndUpdatingPlayerManagerMainMenu.h"
#include "core/PlayerPrefsValuesAll.h"

namespace {
using P = PlayerPrefsValuesAll;

// Every arsenal value: its name in the file, its field, the built-in value and the least value
// that keeps the arsenal working (a step or a stat of 0 or less would never change anything).
struct ArsenalField {
  const char* name;
  // A pointer to member, so the table names a field without an object and Apply supplies the
  // object later.
  int P::*field;
  int fallback;
  int min;
};
// Built on the first call and then shared. A new arsenal value needs just a row here, since Load
// and Apply both loop over the rows.
const std::vector<ArsenalField>& ArsenalFields() {
  static const std::vector<ArsenalField> fields = {
      {"ScarFireRateIncrement", &P::ScarFireRateIncrement, 2, 1},
      {"AR15FireRateIncrement", &P::AR15FireRateIncrement, 2, 1},
      {"SniperFireRateIncrement", &P::SniperFireRateIncrement, 20, 1},
      {"ScarMagazineCapacityIncrement", &P::ScarMagazineCapacityIncrement, 5, 1},
      {"AR15MagazineCapacityIncrement", &P::AR15MagazineCapacityIncrement, 5, 1},
      {"SniperMagazineCapacityIncrement", &P::SniperMagazineCapacityIncrement, 2, 1},
      {"ScarImpactIncrement", &P::ScarImpactIncrement, 5, 1},
      {"ar15ImpactIncrement", &P::ar15ImpactIncrement, 5, 1},
      {"SniperImpactIncrement", &P::SniperImpactIncrement, 10, 1},
      {"WinterMapWinNeed", &P::WinterMapWinNeed, 5, 1},
      {"RainModeWinNeed", &P::RainModeWinNeed, 3, 1},
      {"SciFiMapWinNeed", &P::SciFiMapWinNeed, 10, 1},
      {"SnowModeWinNeed", &P::SnowModeWinNeed, 7, 1},
      {"DefaultScarFireRate", &P::DefaultScarFireRate, 12, 1},
      {"DefaultAR15FireRate", &P::DefaultAR15FireRate, 10, 1},
      {"DefaultSniperFireRate", &P::DefaultSniperFireRate, 150, 1},
      {"DefaultScarMagazineCapacity", &P::DefaultScarMagazineCapacity, 20, 1},
      {"DefaultAR15MagazineCapacity", &P::DefaultAR15MagazineCapacity, 20, 1},
      {"DefaultSniperMagazineCapacity", &P::DefaultSniperMagazineCapacity, 10, 1},
      {"DefaultScarImpact", &P::DefaultScarImpact, 30, 1},
      {"DefaultAR15Impact", &P::DefaultAR15Impact, 25, 1},
      {"DefaultSniperImpact", &P::DefaultSniperImpact, 90, 1},
  };
  return fields;
}
}  // namespace

PlayerEditorData PlayerEditorData::Load() {
  PlayerEditorData d;
  EditorDataFile f(kFileName);
  // Without a profile object the built-in values of the struct stay in place.
  if (const nlohmann::json* p = f.Object(f.root(), "", "profile")) {
    // Negative balances would wrap to huge ones in the saved profile.
    d.DefaultCash = f.Int(*p, "profile", "DefaultCash", d.DefaultCash, 0);
    d.DefaultGold = f.Int(*p, "profile", "DefaultGold", d.DefaultGold, 0);
    d.DefaultPlayerName = f.Text(*p, "profile", "DefaultPlayerName", d.DefaultPlayerName);
  }
  const nlohmann::json* a = f.Object(f.root(), "", "arsenal");
  // Goes by the table and not by the file, so an unknown name in the file is ignored and each
  // known one gets an entry. With no arsenal object, SniperImpactIncrement is its fallback, 10.
  for (const ArsenalField& field : ArsenalFields())
    d.arsenal[field.name] =
        a ? f.Int(*a, "arsenal", field.name, field.fallback, field.min) : field.fallback;
  return d;
}

void PlayerEditorData::Apply(FetchingAndUpdatingPlayerManagerMainMenu& data) const {
  data.DefaultCash = DefaultCash;
  data.DefaultGold = DefaultGold;
  data.DefaultPlayerName = DefaultPlayerName;
}

void PlayerEditorData::Apply(PlayerPrefsValuesAll& values) const {
  for (const ArsenalField& field : ArsenalFields()) {
    // A struct that didn't come from Load may lack entries; find leaves the map unchanged, and the
    // row's fallback is written instead.
    auto it = arsenal.find(field.name);
    values.*(field.field) = it != arsenal.end() ? it->second : field.fallback;
  }
}
