/*
 * Keeps a table of graphics levels and copies one row of it into public static fields, which other
 * code reads as the current settings. The table starts empty and is filled by Reset, either
 * through the process statics or on the first SetQualityLevel or names call. SetQualityLevel and
 * SetLevels both end in Apply, so values changed by hand last until the next of these calls.
 */
#include "engine/presentation/QualitySettings.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/ProcessStatics.h"

namespace engine {

ShadowQuality QualitySettings::shadows = ShadowQuality::All;
float QualitySettings::shadowDistance = 40.f;
int QualitySettings::antiAliasing = 0;
float QualitySettings::lodBias = 1.f;
int QualitySettings::vSyncCount = 0;
int QualitySettings::pixelLightCount = 1;
int QualitySettings::masterTextureLimit = 0;
std::vector<QualitySettings::Level> QualitySettings::table_;
int QualitySettings::level_ = 2;
int QualitySettings::setCount_ = 0;
bool QualitySettings::lastExpensive_ = false;

namespace {
const bool registered = ProcessStatics::Register([] { QualitySettings::Reset(); });

std::vector<QualitySettings::Level> DefaultTable() {
  using L = QualitySettings::Level;
  // Each row follows the field order of Level: name, shadows, shadow distance, anti-aliasing, LOD
  // bias, vSync, pixel lights, texture limit. Reordering those fields would shift these values.
  return {
      L{"Very Low", ShadowQuality::Disable, 15.f, 0, 0.3f, 0, 0, 1},
      L{"Low", ShadowQuality::Disable, 20.f, 0, 0.4f, 0, 0, 0},
      L{"Medium", ShadowQuality::HardOnly, 20.f, 0, 0.7f, 1, 1, 0},
      L{"High", ShadowQuality::All, 40.f, 2, 1.f, 1, 2, 0},
      L{"Very High", ShadowQuality::All, 70.f, 4, 1.5f, 1, 3, 0},
      L{"Ultra", ShadowQuality::All, 150.f, 8, 2.f, 1, 4, 0},
  };
}
}  // namespace

void QualitySettings::Reset() {
  (void)registered;
  table_ = DefaultTable();
  level_ = 2;
  Apply(table_[2]);
  setCount_ = 0;
  lastExpensive_ = false;
}

void QualitySettings::Apply(const Level& l) {
  shadows = l.shadows;
  shadowDistance = l.shadowDistance;
  antiAliasing = l.antiAliasing;
  lodBias = l.lodBias;
  vSyncCount = l.vSyncCount;
  pixelLightCount = l.pixelLightCount;
  masterTextureLimit = l.masterTextureLimit;
}

void QualitySettings::SetQualityLevel(int index, bool applyExpensiveChanges) {
  // Comes before the range check, which needs a filled table, and before the count, which Reset
  // zeroes: a first valid call ends with a count of 1.
  if (table_.empty()) Reset();
  if (index < 0 || index >= static_cast<int>(table_.size())) {
    Log::Warning("QualitySettings.SetQualityLevel: no level " + std::to_string(index));
    return;
  }
  level_ = index;
  Apply(table_[static_cast<std::size_t>(index)]);
  ++setCount_;
  lastExpensive_ = applyExpensiveChanges;
}

std::vector<std::string> QualitySettings::names() {
  if (table_.empty()) Reset();
  std::vector<std::string> out;
  for (const auto& l : table_) out.push_back(l.name);
  return out;
}

void QualitySettings::SetLevels(std::vector<Level> levels, int current) {
  if (levels.empty()) return;
  table_ = std::move(levels);
  // With three levels, a current of 5 becomes 2 and -1 becomes 0. The early return on an empty
  // list keeps the upper bound from being -1. setCount_ is left alone.
  level_ = std::clamp(current, 0, static_cast<int>(table_.size()) - 1);
  Apply(table_[static_cast<std::size_t>(level_)]);
}

}  // namespace engine
