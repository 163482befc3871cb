/*
 * Fills the per-unit rewards from a JSON file and copies them onto the rewards screen. One table
 * ties a JSON name to a member of the data and a member of the screen, so Load and Apply walk the
 * same rows, and a reward added to the table takes part in both.
 */
#include "match/RewardsEditorData.h"

#include "core/EditorDataFile.h"
#include "match/AchievementPanelControler.h"

namespace {
using R = RewardsEditorData;
using A = AchievementPanelControler;

// The two member pointers name a field without an object, which lets the table be a compile-time
// constant and serve whichever data and screen are at hand.
struct RewardField {
  const char* name;
  int R::*data;
  int A::*screen;
};

// Kept as the screen declares them; a reward below 0 would take from the wallet.
constexpr RewardField kFields[] = {
    {"KillsCashVal", &R::KillsCashVal, &A::KillsCashVal},
    {"KillsGoldVal", &R::KillsGoldVal, &A::KillsGoldVal},
    {"HeadShotCashVal", &R::HeadShotCashVal, &A::HeadShotCashVal},
    {"HeadshotGoldVal", &R::HeadshotGoldVal, &A::HeadshotGoldVal},
    {"QuickRevengeCashVal", &R::QuickRevengeCashVal, &A::QuickRevengeCashVal},
    {"QuickRevengeGoldVal", &R::QuickRevengeGoldVal, &A::QuickRevengeGoldVal},
    {"HolyImmortalCashVal", &R::HolyImmortalCashVal, &A::HolyImmortalCashVal},
    {"HolyImmortalGoldVal", &R::HolyImmortalGoldVal, &A::HolyImmortalGoldVal},
    {"TopRankedCashVal", &R::TopRankedCashVal, &A::TopRankedCashVal},
    {"TopRankedGoldVal", &R::TopRankedGoldVal, &A::TopRankedGoldVal},
    {"DoubleKillCashVal", &R::DoubleKillCashVal, &A::DoubleKillCashVal},
    {"DoubleKillGoldVal", &R::DoubleKillGoldVal, &A::DoubleKillGoldVal},
    {"BruteForceCashVal", &R::BruteForceCashVal, &A::BruteForceCashVal},
    {"BruteForceGoldVal", &R::BruteForceGoldVal, &A::BruteForceGoldVal},
};
// A match's worth of any one line stays far below the balance's limit.
constexpr int kMaxPerUnit = 100000;
}  // namespace

RewardsEditorData RewardsEditorData::Load() {
  RewardsEditorData d;
  EditorDataFile f(kFileName);
  const nlohmann::json* perUnit = f.Object(f.root(), "", "perUnit");
  // The member's present value, still the built-in one, is passed as the fallback. Without a
  // perUnit object nothing is read, and the built-in rewards stay.
  for (const RewardField& field : kFields)
    if (perUnit)
      d.*(field.data) = f.Int(*perUnit, "perUnit", field.name, d.*(field.data), 0, kMaxPerUnit);
  return d;
}

void RewardsEditorData::Apply(AchievementPanelControler& screen) const {
  for (const RewardField& field : kFields) screen.*(field.screen) = this->*(field.data);
}
