#pragma once

#include <cstdint>
#include <map>
#include <string>

class FetchingAndUpdatingPlayerManagerMainMenu;
class PlayerPrefsValuesAll;

// The player data's authored values ("player.json" in the data root): the first-run balances
// and name, and the arsenal's upgrade steps, win thresholds and starting gun stats. A bad value
// is reported with the file and field, and the built-in value is used.
struct PlayerEditorData {
  std::int32_t DefaultCash = 1000;
  std::int32_t DefaultGold = 100;
  std::string DefaultPlayerName = "Player";
  // The arsenal values by their field names.
  std::map<std::string, int> arsenal;

  static constexpr const char* kFileName = "player.json";
  static PlayerEditorData Load();
  void Apply(FetchingAndUpdatingPlayerManagerMainMenu& data) const;
  void Apply(PlayerPrefsValuesAll& values) const;
};
