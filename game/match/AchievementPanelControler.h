#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine
class MonsterController;

// The rewards screen: the win reward and eight achievement lines in cash and gold, their
// totals, the doubling by video, and continue, which pays, saves and loads the next scene.
class AchievementPanelControler : public engine::Component {
 public:
  static engine::Ref<AchievementPanelControler> Instance;
  static AchievementPanelControler* GetInstance();

  // Matches of each mode in a row since the last return to the main menu from this screen.
  static int _continious4V4Played;
  static int _continiuosCampaignPlayed;
  static constexpr int kMatchesBeforeMainMenu = 3;
  static constexpr float kNextSceneDelay = 1.f;

  int TotalKills = 0, Headshots = 0, QuickRevenge = 0, DoubleKill = 0, BruteForce = 0;
  bool GameWin = false;
  bool HolyImmortal = false;
  bool TopRanked = false;
  engine::Ref<engine::Text> TotalCashText, TotalGoldText;
  engine::Ref<MonsterController> Player;
  // Confirms the doubled reward; carries AchievementRewardDoubledByAd.
  engine::Ref<engine::GameObject> RewardEarnedObject;
  engine::Ref<engine::GameObject> RewardsProgressPanel;
  engine::Ref<engine::Button> ViewAdButton, NewGameButton;
  engine::Ref<engine::Text> WinCash, WinGold, KillsCash, KillsGold, HeadshotCash, HeadshotGold,
      QuickRevengeCash, QuickRevengeGold, HolyImmortalCash, HolyImmortalGold, TopRankedCash,
      TopRankedGold, DoubleKillCash, DoubleKillGold, BruteForceCash, BruteForceGold;
  engine::Ref<engine::Text> TotalCash, TotalGold;
  engine::Ref<engine::Text> HeadshotsImageText, QuickRevengeImageText, DoubleKillImageText,
      BruteForceImageText;
  engine::Ref<engine::Text> CashDescriptionText;
  int WinCashVal = 0, WinGoldVal = 0;
  // Reward per unit of each achievement (editor values, from the rewards data).
  int KillsCashVal = 0, KillsGoldVal = 0, HeadShotCashVal = 0, HeadshotGoldVal = 0,
      QuickRevengeCashVal = 0, QuickRevengeGoldVal = 0, HolyImmortalCashVal = 0,
      HolyImmortalGoldVal = 0, TopRankedCashVal = 0, TopRankedGoldVal = 0, DoubleKillCashVal = 0,
      DoubleKillGoldVal = 0, BruteForceCashVal = 0, BruteForceGoldVal = 0;
  int TotalCashVal = 0, TotalGoldVal = 0;

  void OnEnable() override;

  // Continue; also run by a video that was not watched to the end. Once per screen.
  void NextButtonPressed();
  void LoadMainMenuScene();
  void AdViewedForDoubleReward();
  void SetIsTopRanked(bool topRanked) { TopRanked = topRanked; }
  // Continue has run: the screen takes no further answer.
  bool HasContinued() const { return _continued; }

  // A balance plus a reward, clamped to what a balance may hold.
  static int AddToBalance(std::int64_t balance, std::int64_t reward);

  const engine::MethodTable* Methods() const override;

 private:
  void FetchValues();
  void SetValues();
  engine::Coroutine StartNewGame();
  engine::Coroutine PulseParent(engine::Ref<engine::Transform> target);
  void SaveMatchOnce();
  // Opens the panel that follows the payout; false when the scene has none.
  bool HandOverToProgression();

  bool _continued = false;
  bool _doubled = false;
};
