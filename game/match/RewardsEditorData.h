#pragma once

class AchievementPanelControler;

// The rewards screen's per-unit values ("rewards.json" in the data root): cash and gold for
// each kill, headshot, quick revenge, double kill and brute force, and for a match without a
// death and a top-ranked finish. A bad value is reported with the file and field, and the
// built-in value is used.
struct RewardsEditorData {
  int KillsCashVal = 20, KillsGoldVal = 2;
  int HeadShotCashVal = 30, HeadshotGoldVal = 3;
  int QuickRevengeCashVal = 25, QuickRevengeGoldVal = 2;
  int HolyImmortalCashVal = 100, HolyImmortalGoldVal = 10;
  int TopRankedCashVal = 100, TopRankedGoldVal = 10;
  int DoubleKillCashVal = 40, DoubleKillGoldVal = 4;
  int BruteForceCashVal = 50, BruteForceGoldVal = 5;

  static constexpr const char* kFileName = "rewards.json";
  static RewardsEditorData Load();
  void Apply(AchievementPanelControler& screen) const;
};
