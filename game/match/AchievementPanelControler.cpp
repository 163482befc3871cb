/*
 * Turns a finished match into a payout and moves the player on. OnEnable fetches the match results
 * and SetValues prices them into two totals, which stay on this screen until continue is pressed.
 * A watched video may double those totals once before that. NextButtonPressed then adds them to
 * the wallet in RemoteValueFetch, and StartNewGame saves the match, waits, and either hands over
 * to a progression panel or loads a scene. The order matters, because the save reads the wallet
 * and so must follow the payout.
 */
#include "match/AchievementPanelControler.h"

#include <algorithm>
#include <string>

#include "combat/MonsterController.h"
#include "core/Constants.h"
#include "core/PlayerPrefsValuesAll.h"
#include "core/RemoteValueFetch.h"
#include "engine/Engine.h"
#include "engine/core/Runtime.h"
#include "engine/presentation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frontend/FourVsFourUnlockedPanel.h"
#include "frontend/UnlockRewardsProgressManager.h"
#include "match/AchievementRewardDoubledByAd.h"
#include "match/GameComponentsDoNotDestroy.h"
#include "match/GameFinishedManager.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/LevelDesigner.h"
#include "match/LevelManagerGamePlay.h"
#include "match/ResolutionSetter.h"
#include "match/UIManagerGameplay.h"
#include "match/WinnerDisplayManager.h"
#include "platform/Services.h"
#include "platform/localization/ILocalization.h"
#include "services/InAppReviewManager.h"

engine::Ref<AchievementPanelControler> AchievementPanelControler::Instance;
int AchievementPanelControler::_continious4V4Played = 0;
int AchievementPanelControler::_continiuosCampaignPlayed = 0;

namespace {
// These statics outlive any one panel, so a callback is registered to put them back to their
// starting values. The bool exists to make the registration run during static initialisation.
const bool registered = engine::ProcessStatics::Register([] {
  AchievementPanelControler::Instance = nullptr;
  AchievementPanelControler::_continious4V4Played = 0;
  AchievementPanelControler::_continiuosCampaignPlayed = 0;
});

// The cash cap is reached at 35 matches played (250 + 50 * 35 = 2000) and the gold cap at 34 (30 +
// 5 * 34 = 200).
constexpr int kTeamWinCashBase = 250, kTeamWinCashStep = 50, kTeamWinCashMax = 2000;
constexpr int kTeamWinGoldBase = 30, kTeamWinGoldStep = 5, kTeamWinGoldMax = 200;
constexpr float kPulseScale = 1.3f;

bool IsTeamMatch() {
  return GameModeManager::GameMode == Constants::GameMode4vs4;
}

std::string Localized(const char* term) {
  return platform::Services::Get<platform::ILocalization>().GetTranslation(term);
}

// Text fields are optional: an unset one is skipped, so callers need no check of their own.
void Put(const engine::Ref<engine::Text>& text, std::string value) {
  if (text) text->text = std::move(value);
}

// Plain int counts convert to 64 bits and land here too.
void Put(const engine::Ref<engine::Text>& text, std::int64_t value) {
  Put(text, std::to_string(value));
}

// Switches off the whole game object, not just the component; null is accepted.
void Hide(engine::Component* c) {
  if (c) c->gameObject()->SetActive(false);
}

// The team-match win grows with the matches played, up to its cap.
int TeamWinValue(int base, int step, int cap, int played) {
  // The product is taken in 64 bits, so a huge match count meets the cap instead of overflowing,
  // and a negative count is treated as zero. Ten matches give 250 + 50 * 10 = 750 cash and 30 + 5
  // * 10 = 80 gold.
  const std::int64_t value = base + static_cast<std::int64_t>(step) * std::max(played, 0);
  return static_cast<int>(std::min<std::int64_t>(value, cap));
}
}  // namespace

AchievementPanelControler* AchievementPanelControler::GetInstance() {
  return engine::CachedInstance(Instance);
}

const engine::MethodTable* AchievementPanelControler::Methods() const {
  // Built on the first call and kept for the life of the process, so the returned pointer stays
  // valid.
  static const engine::MethodTable table =
      engine::MethodTable()
          .Add("NextButtonPressed", &AchievementPanelControler::NextButtonPressed)
          .Add("LoadMainMenuScene", &AchievementPanelControler::LoadMainMenuScene);
  return &table;
}

int AchievementPanelControler::AddToBalance(std::int64_t balance, std::int64_t reward) {
  constexpr std::int64_t kMax = 2147483647;
  // The clamp has to come before the narrowing cast. A balance of 2147483000 plus 1000 passes the
  // int range and gives 2147483647, and a negative sum gives 0. Passing a zero balance simply
  // clamps an amount, as SetValues does.
  return static_cast<int>(std::clamp<std::int64_t>(balance + reward, 0, kMax));
}

void AchievementPanelControler::OnEnable() {
  // Cleared on each showing, so a panel that is enabled again can pay and double again.
  _continued = false;
  _doubled = false;
  if (auto* end = GameFinishedManager::GetInstance()) end->SetMiscObjectsFalse();
  // These show the wallet before the reward; NextButtonPressed rewrites them once the totals are
  // added.
  Put(TotalCashText, RemoteValueFetch::TotalCash);
  Put(TotalGoldText, RemoteValueFetch::TotalGold);
  // Must run before SetValues, which works from the fields filled here.
  FetchValues();
  SetValues();
  if (auto* review = InAppReviewManager::GetInstance()) review->CheckForRateUsAndShowAd();
}

void AchievementPanelControler::FetchValues() {
  // The game manager's win values come first; a team match then replaces them with amounts based
  // on matches played.
  if (auto* game = GameManager::GetInstance()) {
    WinCashVal = game->WinCashValue;
    WinGoldVal = game->WinGoldValue;
  }
  if (IsTeamMatch()) {
    const int played = PlayerPrefsValuesAll::Total4V4Played;
    WinCashVal = TeamWinValue(kTeamWinCashBase, kTeamWinCashStep, kTeamWinCashMax, played);
    WinGoldVal = TeamWinValue(kTeamWinGoldBase, kTeamWinGoldStep, kTeamWinGoldMax, played);
  }
  // A player that is already set is kept; the HUD is asked just when there is none.
  if (!Player)
    if (auto* hud = UIManagerGameplay::GetInstance()) Player = hud->Player;
  if (Player) {
    TotalKills = Player->TotalKills;
    Headshots = Player->TotalHeadShots;
    QuickRevenge = Player->TotalRevenge;
    DoubleKill = Player->DoubleKill;
    BruteForce = Player->BruteForceForUserPlayer;
    // Earned by finishing without a single death.
    HolyImmortal = Player->TotalDeaths == 0;
  }
  auto* winner = WinnerDisplayManager::GetInstance();
  // Outside a team match, or without a winner display, this is false whatever it was before.
  TopRanked = IsTeamMatch() && winner && winner->isUserATopRankedPlayer;
}

void AchievementPanelControler::SetValues() {
  // A lost match pays no win reward, but the achievement lines below are still counted and paid.
  std::int64_t winCash = GameManager::IsGameWon ? WinCashVal : 0;
  std::int64_t winGold = GameManager::IsGameWon ? WinGoldVal : 0;
  if (IsTeamMatch()) {
    Put(CashDescriptionText, Localized("WIN"));
  } else {
    Put(CashDescriptionText, Localized("NEW LEVEL REWARD"));
    // In the campaign a win alone is not enough: the win reward also needs a newly unlocked level,
    // so replaying an old one pays just the achievements.
    if (!GameManager::NewLevelUnlocked) winCash = winGold = 0;
  }

  // Halved into locals, so the editor values stay whole for the next showing.
  const bool halved = IsTeamMatch() || LevelDesigner::CurrentLevelType == "safeguardMode";
  // Halving is done per unit and rounds down before the count is applied. A value of 25 becomes
  // 12, so three kills pay 36 rather than 37. The win reward does not pass through here and stays
  // whole.
  auto unit = [halved](int value) -> std::int64_t { return halved ? value / 2 : value; };
  // Holds references to the panel's own text fields, so a Line must not outlive this call.
  struct Line {
    engine::Ref<engine::Text>& cashText;
    engine::Ref<engine::Text>& goldText;
    int cashVal, goldVal;
    std::int64_t count;
  };
  // Yes-or-no achievements enter as a count of 1 or 0, which lets one loop price them all. A new
  // achievement needs a row here to be shown and to reach the totals.
  const Line lines[] = {
      {KillsCash, KillsGold, KillsCashVal, KillsGoldVal, TotalKills},
      {HeadshotCash, HeadshotGold, HeadShotCashVal, HeadshotGoldVal, Headshots},
      {QuickRevengeCash, QuickRevengeGold, QuickRevengeCashVal, QuickRevengeGoldVal, QuickRevenge},
      {HolyImmortalCash, HolyImmortalGold, HolyImmortalCashVal, HolyImmortalGoldVal,
       HolyImmortal ? 1 : 0},
      {TopRankedCash, TopRankedGold, TopRankedCashVal, TopRankedGoldVal, TopRanked ? 1 : 0},
      {DoubleKillCash, DoubleKillGold, DoubleKillCashVal, DoubleKillGoldVal, DoubleKill},
      {BruteForceCash, BruteForceGold, BruteForceCashVal, BruteForceGoldVal, BruteForce},
  };
  Put(WinCash, winCash);
  Put(WinGold, winGold);
  std::int64_t cash = winCash, gold = winGold;
  for (const Line& line : lines) {
    // The unit value is already 64 bits wide, so a large count cannot overflow the product.
    const std::int64_t lineCash = unit(line.cashVal) * line.count;
    const std::int64_t lineGold = unit(line.goldVal) * line.count;
    Put(line.cashText, lineCash);
    Put(line.goldText, lineGold);
    cash += lineCash;
    gold += lineGold;
  }
  // The sums are narrowed here through the clamp; the single lines above show their unclamped
  // amounts.
  TotalCashVal = AddToBalance(0, cash);
  TotalGoldVal = AddToBalance(0, gold);
  Put(TotalCash, TotalCashVal);
  Put(TotalGold, TotalGoldVal);
  Put(HeadshotsImageText, Headshots);
  Put(QuickRevengeImageText, QuickRevenge);
  Put(DoubleKillImageText, DoubleKill);
  Put(BruteForceImageText, BruteForce);
}

void AchievementPanelControler::AdViewedForDoubleReward() {
  // After continue the totals are already in the wallet, so a late answer must not change them,
  // and a second answer must not double twice.
  if (_continued || _doubled) return;
  _doubled = true;
  // Kept from before the doubling, because the pop-up shows both figures: 300 cash reads "300 x 2"
  // and "$600".
  const int cash = TotalCashVal, gold = TotalGoldVal;
  TotalCashVal = AddToBalance(cash, cash);
  TotalGoldVal = AddToBalance(gold, gold);
  Put(TotalCash, TotalCashVal);
  Put(TotalGold, TotalGoldVal);
  if (ViewAdButton) {
    ViewAdButton->interactable = false;
    Hide(ViewAdButton.get());
  }
  // The totals have already been doubled by now, so a scene without the pop-up still pays the
  // doubled reward.
  if (!RewardEarnedObject) return;
  RewardEarnedObject->SetActive(true);
  if (auto* popup = RewardEarnedObject->GetComponent<AchievementRewardDoubledByAd>()) {
    Put(popup->CashText, std::to_string(cash) + " x 2");
    Put(popup->CashDoubledText, "$" + std::to_string(TotalCashVal));
    Put(popup->GoldText, std::to_string(gold) + " x 2");
    Put(popup->GoldDoubledText, std::to_string(TotalGoldVal) + " UNITS");
  }
}

void AchievementPanelControler::NextButtonPressed() {
  // A second press, or a late video answer after continue, would pay the match twice.
  if (_continued) return;
  // Set before anything is paid, which also shuts out AdViewedForDoubleReward from here on.
  _continued = true;
  if (auto* animator = GetComponent<engine::Animator>()) animator->SetEnabled(false);
  Hide(NewGameButton.get());
  Hide(ViewAdButton.get());

  // The wallet has to be raised before StartNewGame, since SaveMatchOnce passes these balances on
  // as the match's final ones.
  RemoteValueFetch::TotalCash = AddToBalance(RemoteValueFetch::TotalCash, TotalCashVal);
  RemoteValueFetch::TotalGold = AddToBalance(RemoteValueFetch::TotalGold, TotalGoldVal);
  Put(TotalCashText, RemoteValueFetch::TotalCash);
  Put(TotalGoldText, RemoteValueFetch::TotalGold);
  // Scaling the parent makes everything placed beside the text under it pulse as well.
  for (const auto* text : {&TotalCashText, &TotalGoldText})
    if (*text && (*text)->transform()->parent())
      StartCoroutine(PulseParent((*text)->transform()->parent()));
  StartCoroutine(StartNewGame());
}

// Scale changes by one per second, so growing to 1.3 and shrinking back take about 0.3 seconds
// each. The target is tested again after each wait because it may be destroyed while the coroutine
// sleeps.
engine::Coroutine AchievementPanelControler::PulseParent(engine::Ref<engine::Transform> target) {
  float scale = 1.f;
  while (target && scale < kPulseScale) {
    scale += engine::Time::deltaTime;
    target->SetLocalScale(glm::vec3(scale));
    co_await engine::NextFrame{};
  }
  while (target && scale > 1.f) {
    // The floor makes the pulse end at exactly 1 however long the last frame was; the growing half
    // may pass 1.3 by one frame's step.
    scale = std::max(1.f, scale - engine::Time::deltaTime);
    target->SetLocalScale(glm::vec3(scale));
    co_await engine::NextFrame{};
  }
}

void AchievementPanelControler::SaveMatchOnce() {
  // One save per match, whichever screen asks first.
  if (GameComponentsDoNotDestroy::MatchStatisticsSaved) return;
  // Raised before the save is made, so any later request for this match returns at the check
  // above.
  GameComponentsDoNotDestroy::MatchStatisticsSaved = true;
  // Without a player the match is still saved, with zeros for the counters.
  const MonsterController* user = Player.get();
  const int kills = user ? user->TotalKills : 0;
  const int deaths = user ? user->TotalDeaths : 0;
  const int bullets = user ? user->TotalBulletsFired : 0;
  const int headshots = user ? user->TotalHeadShots : 0;
  const int grenades = user ? user->TotalGrenadeFired : 0;
  if (IsTeamMatch()) {
    RemoteValueFetch::GameCompleted(kills, deaths, bullets, headshots, grenades,
                                    RemoteValueFetch::TotalCash, RemoteValueFetch::TotalGold,
                                    GameManager::IsGameWon);
    return;
  }
  const auto* level = LevelManagerGamePlay::GetInstance();
  // The campaign form also carries the stars and the level number; with no level manager the stars
  // are 0.
  RemoteValueFetch::GameCompleted(kills, deaths, bullets, headshots, grenades,
                                  RemoteValueFetch::TotalCash, RemoteValueFetch::TotalGold,
                                  level ? level->StarsThisLevel : 0,
                                  LevelManagerGamePlay::CurrentLevel, GameManager::IsGameWon);
}

engine::Coroutine AchievementPanelControler::StartNewGame() {
  // Saved ahead of the delay, so the result does not wait for the scene change.
  SaveMatchOnce();
  co_await engine::WaitForSeconds{kNextSceneDelay};
  // A progression panel that opens takes over the exit, so the in-a-row count and the scene load
  // below are skipped.
  if (HandOverToProgression()) co_return;
  // A reference to the current mode's static, so the increment and the reset below reach the
  // stored count and leave the other mode's alone.
  int& inARow = IsTeamMatch() ? _continious4V4Played : _continiuosCampaignPlayed;
  ++inARow;
  // Takes down everything under the panel's root. The steps after it use statics and no members of
  // this panel; keep it that way.
  engine::Destroy(transform()->root()->gameObject());
  // With a limit of 3, the first and second match in a row go to the starter scene; the third
  // resets the count and goes to the main menu.
  if (inARow < kMatchesBeforeMainMenu) {
    engine::SceneManager::LoadScene(Constants::GameStarterScene);
  } else {
    inARow = 0;
    engine::SceneManager::LoadScene(Constants::MainMenuScene);
  }
  // The menus are drawn at the device's own size again.
  if (auto* resolution = ResolutionSetter::GetInstance()) resolution->GamePlayFinished();
}

bool AchievementPanelControler::HandOverToProgression() {
  // After a team match the unlock progress takes over, after a campaign level the team-match
  // announcement; each leaves the match itself.
  if (IsTeamMatch()) {
    // The search is passed true to reach inactive objects, since the panel is switched on just
    // below.
    auto* progress = engine::FindObjectOfType<UnlockRewardsProgressManager>(true);
    // False tells StartNewGame to load the next scene itself.
    if (!progress) return false;
    progress->gameObject()->SetActive(true);
    return true;
  }
  auto* team = engine::FindObjectOfType<FourVsFourUnlockedPanel>(true);
  if (!team) return false;
  team->ShowFourVsFourPanel();
  return true;
}

void AchievementPanelControler::LoadMainMenuScene() {
  // Leaves directly for the main menu; paying and saving belong to NextButtonPressed and do not
  // happen here.
  engine::Destroy(transform()->root()->gameObject());
  engine::SceneManager::LoadSceneAsync(Constants::MainMenuScene);
  // The menus are drawn at the device's own size again.
  if (auto* resolution = ResolutionSetter::GetInstance()) resolution->GamePlayFinished();
}
