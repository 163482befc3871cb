/*
 * Plays the reward clip as the pop-up is disabled, provided the audio manager and the clip exist.
 */
#include "match/AchievementRewardDoubledByAd.h"

#include "core/AudioManager.h"

void AchievementRewardDoubledByAd::OnDisable() {
  if (auto* sounds = AudioManager::GetInstance(); sounds && RewardEarnedClip)
    sounds->PlaySoundClip(RewardEarnedClip, false);
}
