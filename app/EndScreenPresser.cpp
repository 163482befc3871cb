#include "EndScreenPresser.h"

#include "ButtonPresser.h"

namespace {
// How long a player looks at a screen before pressing on.
constexpr float kReadTime = 2.f;
}  // namespace

void EndScreenPresser::Press(ButtonPresser& buttons, bool askDoubling) {
  if (buttons.ShownFor("ScoreboardContinueButton", kReadTime))
    buttons.Press("ScoreboardContinueButton");
  if (buttons.ShownFor("LevelResultContinueButton", kReadTime))
    buttons.Press("LevelResultContinueButton");
  if (askDoubling && !doublingAsked_ && buttons.ShownFor("DoubleRewardButton", kReadTime) &&
      buttons.Press("DoubleRewardButton"))
    doublingAsked_ = true;
  buttons.Press("NoAdsOkayButton");
  const bool doublingPending = askDoubling && buttons.ShownFor("DoubleRewardButton", 0.f);
  const bool popupRead = !buttons.ShownFor("RewardEarnedObject", 0.f) ||
                         buttons.ShownFor("RewardEarnedObject", kReadTime);
  if (!continued_ && !doublingPending && popupRead &&
      buttons.ShownFor("NewGameButton", kReadTime) && buttons.Press("NewGameButton"))
    continued_ = true;
  // After the payout the unlock progress shows what the next wins buy; read it and go on.
  if (continued_ && buttons.ShownFor("UnlockNextButton", kReadTime))
    buttons.Press("UnlockNextButton");
  // After a campaign level: the team match's announcement, once; the pilot stays on the
  // campaign.
  if (continued_ && buttons.ShownFor("ContinueCampaignButton", kReadTime))
    buttons.Press("ContinueCampaignButton");
}
