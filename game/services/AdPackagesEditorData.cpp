/*
 * Reads the rewarded-ad packages from JSON into reward lists. Load passes each list to
 * ReadPackage, which calls ReadReward for every entry. An unusable entry rejects its whole
 * package; Load then skips it or, for the special package, keeps the built-in pair.
 */
#include "services/AdPackagesEditorData.h"

#include <array>
#include <optional>
#include <string>

#include "core/EditorDataFile.h"

namespace {
using Type = Rewards::RewardType;

// A name's index is cast straight to RewardType, so this order must match the enum's values.
constexpr std::array<std::string_view, 8> kTypeNames = {
    "CASH", "GOLD", "SCAR_BULLET", "AR15_BULLET", "SNIPER_BULLET", "GRENADE", "HELMET", "KELVAR"};
// One package's worth of anything stays far below the 32-bit balances and counts.
constexpr int kMaxAmount = 100000;

std::optional<Rewards> ReadReward(const EditorDataFile& f, const nlohmann::json& entry,
                                  const std::string& where) {
  if (!entry.is_object()) {
    f.Report(where, "is not an object");
    return std::nullopt;
  }
  const std::string name = f.Text(entry, where, "Type", "");
  std::optional<Type> type;
  for (std::size_t i = 0; i < kTypeNames.size(); ++i)
    if (kTypeNames[i] == name) type = static_cast<Type>(i);
  if (!type) {
    f.Report(EditorDataFile::Join(where, "Type"), "is not a reward type");
    return std::nullopt;
  }
  Rewards r;
  r.Type = *type;
  r.Amount = f.Int(entry, where, "Amount", 0, 0, kMaxAmount);
  // Optional: without the key the reward gets -1, as the built-in cash and gold do.
  r.GunID = entry.contains("GunID") ? f.Int(entry, where, "GunID", -1) : -1;
  return r;
}

std::optional<std::vector<Rewards>> ReadPackage(const EditorDataFile& f, const nlohmann::json& list,
                                                const std::string& where) {
  if (!list.is_array()) {
    f.Report(where, "is not a list of rewards");
    return std::nullopt;
  }
  std::vector<Rewards> rewards;
  for (std::size_t i = 0; i < list.size(); ++i) {
    // Extends the path used in reports: "packages[2][0]" is the third package's first reward.
    auto r = ReadReward(f, list[i], where + "[" + std::to_string(i) + "]");
    if (!r) return std::nullopt;
    rewards.push_back(*r);
  }
  if (rewards.size() < 2) {
    f.Report(where, "holds fewer than two rewards");
    return std::nullopt;
  }
  return rewards;
}
}  // namespace

AdPackagesEditorData AdPackagesEditorData::Load() {
  AdPackagesEditorData d;
  // Set before the file is read, so it survives any failure below.
  d.Paso = {{Type::CASH, 1000, -1}, {Type::GOLD, 50, -1}};
  EditorDataFile f{std::string(kFileName)};
  if (const nlohmann::json* packages = f.Array(f.root(), "", "packages"))
    for (std::size_t i = 0; i < packages->size(); ++i)
      if (auto p = ReadPackage(f, (*packages)[i], "packages[" + std::to_string(i) + "]"))
        d.Packages.push_back(std::move(*p));
  if (const nlohmann::json* paso = f.Array(f.root(), "", "paso"))
    if (auto p = ReadPackage(f, *paso, "paso")) d.Paso = std::move(*p);
  return d;
}
