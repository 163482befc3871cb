#pragma once

#include <string_view>
#include <vector>

#include "services/Rewards.h"

// The menu's rewarded-ad packages, authored in "adpackages.json".
struct AdPackagesEditorData {
  static constexpr std::string_view kFileName = "adpackages.json";

  // Each package holds two or more rewards; a package that does not is left out (reported).
  std::vector<std::vector<Rewards>> Packages;
  // The special package's rewards; the built-in pair when the file's is not usable.
  std::vector<Rewards> Paso;

  static AdPackagesEditorData Load();
};
