/*
 * Settles a team match on the scoreboard and switches between the result, level and achievement
 * panels. DisplayWinner calls FillTeam for each side, compares the returned sums, stores the
 * outcome in GameManager::IsGameWon and calls WinnerDeclaration. That shows the panel, plays the
 * voice line, shifts the enemy difficulty and records the win or loss. FillTeam also settles
 * isUserATopRankedPlayer along the way.
 */
#include "match/WinnerDisplayManager.h"

#include <algorithm>
#include <cstddef>

#include "combat/BotsShootController.h"
#include "combat/MonsterController.h"
#include "core/Constants.h"
#include "core/PlayerPrefsValuesAll.h"
#include "engine/Engine.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/GameFinishedManager.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/LevelCompletedDisplay.h"
#include "match/MapObjectGettter.h"
#include "match/PlayersProfileForWinnerDisplay.h"
#include "match/UIManagerGameplay.h"
#include "match/VoiceOverManager.h"
#include "platform/Services.h"
#include "platform/localization/ILocalization.h"
#include "services/FireBaseEventsManagerTorvik.h"

engine::Ref<WinnerDisplayManager> WinnerDisplayManager::_instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { WinnerDisplayManager::_instance = nullptr; });

// These repeat the values of VoiceOverManager::OperationSuccessful and ObjectiveFailed, and must
// change together with them.
constexpr int kOperationSuccessfulVoice = 9;
constexpr int kObjectiveFailedVoice = 16;

std::string Localized(const char* term) {
  return platform::Services::Get<platform::ILocalization>().GetTranslation(term);
}

MonsterController* SoldierOf(const engine::Ref<engine::GameObject>& object) {
  return object ? object->GetComponent<MonsterController>() : nullptr;
}

// An entry without a soldier gives -1, so it sorts below a soldier with zero kills.
int KillsOf(const engine::Ref<engine::GameObject>& object) {
  const MonsterController* soldier = SoldierOf(object);
  return soldier ? soldier->TotalKills : -1;
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
}  // namespace

WinnerDisplayManager* WinnerDisplayManager::GetInstance() {
  return engine::CachedInstance(_instance);
}

// The table is built on the first call and shared by all instances. Its strings are separate from
// the method names, so renaming a method does not change the name it is found by.
const engine::MethodTable* WinnerDisplayManager::Methods() const {
  static const engine::MethodTable table =
      engine::MethodTable()
          .Add("OpenAchievementPanel", &WinnerDisplayManager::OpenAchievementPanel)
          .Add("LevelSuccessDisplay", &WinnerDisplayManager::LevelSuccessDisplay);
  return &table;
}

void WinnerDisplayManager::Start() {
  Show(WinnersPanel4Vs4, false);
  Show(LevelFinishedDisplay, false);
}

void WinnerDisplayManager::DisplayWinner() {
  if (auto* end = GameFinishedManager::GetInstance()) end->SetCanvasesFalse();
  Show(PlayersObject, false);
  if (auto* marker = MapObjectGettter::GetInstance()) marker->gameObject()->SetActive(false);
  // Starts true; FillTeam clears it for any counted soldier, on either team, with more kills than
  // the user. A tie for first place leaves it true.
  isUserATopRankedPlayer = true;
  auto* hud = UIManagerGameplay::GetInstance();
  const int userKills = hud && hud->Player ? hud->Player->TotalKills : 0;

  auto* modes = GameModeManager::GetInstance();
  // For example, 12 deaths each and 14 kills against 11 is a win on kills; head shots count only
  // when deaths and kills are both equal.
  TeamSums ours, theirs;
  if (modes) {
    ours = FillTeam(modes->PlayersTeam, PlayersList, PlayersTeamTotalKills, userKills);
    theirs = FillTeam(modes->OpponentsTeam, EnemiesList, OpponentsTeamTotalKills, userKills);
  }
  // Fewer deaths wins; then more kills; a full tie goes to the user's team.
  if (ours.deaths != theirs.deaths)
    _hasPlayersTeamWin = ours.deaths < theirs.deaths;
  else if (ours.kills != theirs.kills)
    _hasPlayersTeamWin = ours.kills > theirs.kills;
  else
    _hasPlayersTeamWin = ours.headShots >= theirs.headShots;
  GameManager::IsGameWon = _hasPlayersTeamWin;
  WinnerDeclaration();
}

// Sorts the mode manager's own list in place, highest kills first, with equal kills keeping their
// order. Only the first kSoldierRows entries are shown and summed, so the lowest scorers of a
// larger team affect neither the totals nor the result.
WinnerDisplayManager::TeamSums WinnerDisplayManager::FillTeam(
    std::vector<engine::Ref<engine::GameObject>>& team,
    const std::vector<engine::Ref<PlayersProfileForWinnerDisplay>>& rows,
    const engine::Ref<engine::Text>& totalKills, int userKills) {
  std::stable_sort(team.begin(), team.end(),
                   [](const auto& a, const auto& b) { return KillsOf(a) > KillsOf(b); });
  TeamSums sums;
  const std::size_t shown = std::min<std::size_t>(team.size(), kSoldierRows);
  for (std::size_t i = 0; i < shown; ++i) {
    const MonsterController* soldier = SoldierOf(team[i]);
    if (!soldier) continue;
    // A soldier with no row to show still counts in the sums.
    if (i < rows.size() && rows[i]) {
      rows[i]->SetName(soldier->PlayersName);
      rows[i]->SetKills(soldier->TotalKills);
      rows[i]->SetDeaths(soldier->TotalDeaths);
      rows[i]->SetHeadShots(soldier->TotalHeadShots);
    }
    sums.kills += soldier->TotalKills;
    sums.deaths += soldier->TotalDeaths;
    sums.headShots += soldier->TotalHeadShots;
    if (soldier->TotalKills > userKills) isUserATopRankedPlayer = false;
  }
  // The total shares the list with the soldiers, so kTotalRow must not be one of their indices or
  // it would overwrite that row.
  if (static_cast<std::size_t>(kTotalRow) < rows.size() && rows[kTotalRow]) {
    rows[kTotalRow]->SetName(Localized("Total"));
    rows[kTotalRow]->SetKills(sums.kills);
    rows[kTotalRow]->SetDeaths(sums.deaths);
    rows[kTotalRow]->SetHeadShots(sums.headShots);
  }
  if (totalKills) totalKills->text = std::to_string(sums.kills);
  return sums;
}

// Reads _hasPlayersTeamWin, so it must follow the comparison. Each call moves the difficulty by a
// step and records a result, so it belongs once per match.
void WinnerDisplayManager::WinnerDeclaration() {
  Show(GameWinnerDisplayPanel, false);
  Show(WinnersPanel4Vs4, true);
  auto* voice = VoiceOverManager::GetInstance();
  if (_hasPlayersTeamWin) {
    if (VictoryText) VictoryText->text = Localized("VICTORY");
    if (VictoryImageBG) VictoryImageBG->sprite = VictorySprite;
    RaiseDifficulty();
    if (voice) voice->PlayVoiceOverSound(kOperationSuccessfulVoice);
    FireBaseEventsManagerTorvik::FourVsFourWon();
  } else {
    if (VictoryText) VictoryText->text = Localized("DEFEAT");
    if (VictoryImageBG) VictoryImageBG->sprite = DefeatSprite;
    LowerDifficulty();
    if (voice) voice->PlayVoiceOverSound(kObjectiveFailedVoice);
    FireBaseEventsManagerTorvik::FourVsFourLost();
  }
  PlayerPrefsValuesAll::AddNew4vs4GameWin(_hasPlayersTeamWin);
}

namespace {
// Health and magazine size are saved as whole numbers, dropping any fraction. The
// BotsShootController delays are not written here.
void StoreDifficulty() {
  engine::Prefs::SetFloat(Constants::EnemiesShootDelayTimeMax,
                          MonsterController::ShootDelayTimeMax);
  engine::Prefs::SetFloat(Constants::EnemiesShootDelayTimeMin,
                          MonsterController::ShootDelayTimeMin);
  engine::Prefs::SetInt(Constants::EnemiesHealth,
                        static_cast<int>(MonsterController::EnemiesHealth));
  engine::Prefs::SetInt(Constants::EnemiesMaxBulletsInMagazine,
                        static_cast<int>(MonsterController::MaxBulletInMagazine));
}
}  // namespace

// Each limit is tested before the step, so a value can pass it by less than one step: a delay of
// 0.36 becomes 0.34 and then stays. The magazine size has no upper limit.
void WinnerDisplayManager::RaiseDifficulty() {
  if (MonsterController::ShootDelayTimeMax > 0.35f) MonsterController::ShootDelayTimeMax -= 0.02f;
  if (BotsShootController::ShootDelayTimeMax > 0.35f)
    BotsShootController::ShootDelayTimeMax -= 0.02f;
  if (MonsterController::ShootDelayTimeMin > 0.1f) MonsterController::ShootDelayTimeMin -= 0.001f;
  if (BotsShootController::ShootDelayTimeMin > 0.1f)
    BotsShootController::ShootDelayTimeMin -= 0.001f;
  if (MonsterController::EnemiesHealth < 130.f) MonsterController::EnemiesHealth += 5.f;
  MonsterController::MaxBulletInMagazine += 1.f;
  StoreDifficulty();
}

// A loss eases the game more than a win hardens it: the longest delay moves 0.03 against 0.02,
// health 10 against 5. Health of 95 drops to 85 and then stops falling, while the delays have no
// ceiling.
void WinnerDisplayManager::LowerDifficulty() {
  MonsterController::ShootDelayTimeMax += 0.03f;
  BotsShootController::ShootDelayTimeMax += 0.03f;
  MonsterController::ShootDelayTimeMin += 0.002f;
  BotsShootController::ShootDelayTimeMin += 0.002f;
  if (MonsterController::EnemiesHealth > 90.f) MonsterController::EnemiesHealth -= 10.f;
  if (MonsterController::MaxBulletInMagazine > 5.f) MonsterController::MaxBulletInMagazine -= 2.f;
  StoreDifficulty();
}

void WinnerDisplayManager::LevelSuccessDisplay() {
  Show(LevelFinishedDisplay, true);
  if (auto* panel = LevelCompletedDisplay::GetInstance()) panel->LevelCompletedSuccessfully();
}

void WinnerDisplayManager::LevelFailedDisplay() {
  Show(LevelFinishedDisplay, true);
  if (auto* panel = LevelCompletedDisplay::GetInstance()) panel->LevelFailed();
}

// Hides both result panels first, so it can follow either a team match or a level.
void WinnerDisplayManager::OpenAchievementPanel() {
  Show(WinnersPanel4Vs4, false);
  Show(LevelFinishedDisplay, false);
  Show(AchievementPanel, true);
}
