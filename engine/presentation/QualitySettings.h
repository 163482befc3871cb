#pragma once

#include <string>
#include <vector>

namespace engine {

enum class ShadowQuality { Disable, HardOnly, All };

// The graphics quality levels and the current level's settings. Levels are a table (names and
// what each sets); SetQualityLevel applies the level's row. Process-wide; reset with the process
// statics to the default table and its default level.
//
// The default table has six levels, 0 "Very Low" to 5 "Ultra", default 2 "Medium".
class QualitySettings {
 public:
  struct Level {
    std::string name;
    ShadowQuality shadows = ShadowQuality::All;
    float shadowDistance = 40.f;
    int antiAliasing = 0;
    float lodBias = 1.f;
    int vSyncCount = 0;
    int pixelLightCount = 1;
    int masterTextureLimit = 0;
  };

  static int GetQualityLevel() { return level_; }
  // An index outside the table is logged and ignored.
  static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
  static std::vector<std::string> names();
  static const std::vector<Level>& levels() { return table_; }
  // Replaces the table (at least one level); the current level is clamped into it and applied.
  static void SetLevels(std::vector<Level> levels, int current);

  // The current values; SetQualityLevel overwrites them, code may change them afterwards.
  static ShadowQuality shadows;
  static float shadowDistance;
  static int antiAliasing;
  static float lodBias;
  static int vSyncCount;
  static int pixelLightCount;
  static int masterTextureLimit;

  // How often the level was set, and whether the last set applied expensive changes.
  static int setCount() { return setCount_; }
  static bool lastAppliedExpensiveChanges() { return lastExpensive_; }

  static void Reset();

 private:
  static void Apply(const Level& level);
  static std::vector<Level> table_;
  static int level_;
  static int setCount_;
  static bool lastExpensive_;
};

}  // namespace engine
