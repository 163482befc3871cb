/*
 * Plays the scoreboard's three sounds through one shared source. The animation reaches the public
 * methods by the names in the method table, and each passes its clip and volume to PlayOnce.
 */
#include "match/WinnerPanelDisplayAnimationController.h"

#include "engine/core/MethodTable.h"
#include "engine/presentation/AudioSource.h"

namespace {
// The swoosh sits under the strikes and ticks.
constexpr float kSwooshVolume = 0.6f;
}  // namespace

const engine::MethodTable* WinnerPanelDisplayAnimationController::Methods() const {
  static const engine::MethodTable table =
      engine::MethodTable()
          .Add("PlayStrikeSound", &WinnerPanelDisplayAnimationController::PlayStrikeSound)
          .Add("PlaySwoosSound", &WinnerPanelDisplayAnimationController::PlaySwoosSound)
          .Add("DataShowText", &WinnerPanelDisplayAnimationController::DataShowText);
  return &table;
}

// The volume is set on the source and stays there, so each sound must bring its own: without that,
// a strike after a swoosh would play at 0.6.
void WinnerPanelDisplayAnimationController::PlayOnce(const std::shared_ptr<engine::AudioClip>& clip,
                                                     float volume) {
  if (!WinnerAudioPlayer || !clip) return;
  WinnerAudioPlayer->volume = volume;
  WinnerAudioPlayer->PlayOneShot(clip);
}

void WinnerPanelDisplayAnimationController::PlayStrikeSound() {
  PlayOnce(Explosion, 1.f);
}
void WinnerPanelDisplayAnimationController::PlaySwoosSound() {
  PlayOnce(SwoosSound, kSwooshVolume);
}
void WinnerPanelDisplayAnimationController::DataShowText() {
  PlayOnce(DataShowTick, 1.f);
}
