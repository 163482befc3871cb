/*
 * Counts matches and wins in the stored settings and mirrors them in statics. Start fills the
 * mirrors from storage, and each AddNew call raises the stored count first and then copies the
 * result into its mirror, so the calls do not depend on Start having run.
 */
#include "core/PlayerPrefsValuesAll.h"

#include "core/Constants.h"
#include "core/SaturatingMath.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Prefs.h"

int PlayerPrefsValuesAll::TotalGameWin4Vs4 = 0;
int PlayerPrefsValuesAll::TotalGameWinCampaignMode = 0;
int PlayerPrefsValuesAll::Total4V4Played = 0;
engine::Ref<PlayerPrefsValuesAll> PlayerPrefsValuesAll::Instance;

namespace {
const bool registered = engine::ProcessStatics::Register([] {
  PlayerPrefsValuesAll::TotalGameWin4Vs4 = 0;
  PlayerPrefsValuesAll::TotalGameWinCampaignMode = 0;
  PlayerPrefsValuesAll::Total4V4Played = 0;
  PlayerPrefsValuesAll::Instance = nullptr;
});

// The stored count is the truth: counting from it means a match finished before any scene
// read the counters cannot overwrite the player's totals with 1.
int Raise(std::string_view key) {
  // A missing key reads as 0, so the first win stores 1; at the 32-bit limit the count stays put.
  int value = SaturatingMath::Add(engine::Prefs::GetInt(key, 0), 1);
  engine::Prefs::SetInt(key, value);
  return value;
}
}  // namespace

PlayerPrefsValuesAll* PlayerPrefsValuesAll::GetInstance() {
  return engine::CachedInstance(Instance);
}

void PlayerPrefsValuesAll::Start() {
  TotalGameWin4Vs4 = engine::Prefs::GetInt(Constants::TotalGamesWon4Vs4, 0);
  TotalGameWinCampaignMode = engine::Prefs::GetInt(Constants::TotalGamesWonCampaign, 0);
  Total4V4Played = engine::Prefs::GetInt(Constants::Total4vs4GamesPlayed, 0);
}

void PlayerPrefsValuesAll::AddNew4vs4GameWin(bool hasPlayerTeamWon) {
  // A lost match raises only the played count: 4 played and 2 won become 5 and 2.
  Total4V4Played = Raise(Constants::Total4vs4GamesPlayed);
  if (hasPlayerTeamWon) TotalGameWin4Vs4 = Raise(Constants::TotalGamesWon4Vs4);
}

void PlayerPrefsValuesAll::AddNewCampaignGameWin() {
  TotalGameWinCampaignMode = Raise(Constants::TotalGamesWonCampaign);
}
