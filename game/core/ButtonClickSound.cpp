/*
 * Hooks a click sound onto the button on the same object. Start copies the shared source and clips
 * from AudioClipsDND and adds a listener, which picks a play method by ButtonType. All of these
 * end in PlayClick, which sets the volume, swaps the clip and plays it.
 */
#include "core/ButtonClickSound.h"

#include "core/AudioClipsDND.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/presentation/AudioSource.h"
#include "engine/ui/Button.h"
#include "frontend/SettingsMainMenu.h"

void ButtonClickSound::Start() {
  // The clips are fetched just this once; whatever is still null afterwards makes PlayClick return
  // without a sound.
  if (auto* clips = AudioClipsDND::GetInstance()) {
    _clickSound = clips->ButtonClickAudioSource;
    _normalClick = clips->NormalButtonClick;
    _errorSound = clips->ErrorSound;
    _fightSound = clips->FightSound;
    _rewardWinClip = clips->RewardWinSound;
  }
  auto* button = GetComponent<engine::Button>();
  if (!button) return;
  // The button may still call its listener when this component is gone, so the lambda holds a
  // checked reference instead of a bare this. ButtonType is read at the click, so a later change
  // to it counts.
  engine::Ref<ButtonClickSound> self(this);
  button->onClick.AddListener([self] {
    if (!self) return;
    switch (self->ButtonType) {
      case SoundType::normalButton:
        self->PlayNormalClick();
        break;
      case SoundType::FightButton:
        self->PlayFightClick();
        break;
      case SoundType::RewardWin:
        self->PlayRewardWinClick();
        break;
      case SoundType::Error:
        self->PlayErrorClick();
        break;
    }
  });
}

void ButtonClickSound::PlayClick(const Clip& clip, float volumeFactor) {
  if (!_clickSound || !clip) return;
  _clickSound->volume = SettingsMainMenu::SOUND_EFFECTS * volumeFactor;
  // Every button using this source shares its one clip slot, so a new click replaces the sound
  // before it.
  _clickSound->clip = clip;
  _clickSound->Play();
}

void ButtonClickSound::PlayNormalClick() {
  PlayClick(_normalClick, 0.01f);
}
void ButtonClickSound::PlayFightClick() {
  PlayClick(_fightSound, 0.01f);
}
void ButtonClickSound::PlayRewardWinClick() {
  // Three times the factor of the other clicks: a setting of 20 gives 0.6 here and 0.2 there.
  PlayClick(_rewardWinClip, 0.03f);
}
void ButtonClickSound::PlayErrorClick() {
  PlayClick(_errorSound, 0.01f);
}

const engine::MethodTable* ButtonClickSound::Methods() const {
  static const engine::MethodTable table =
      engine::MethodTable()
          .Add("PlayNormalClick", &ButtonClickSound::PlayNormalClick)
          .Add("PlayFightClick", &ButtonClickSound::PlayFightClick)
          .Add("PlayRewardWinClick", &ButtonClickSound::PlayRewardWinClick)
          .Add("PlayErrorClick", &ButtonClickSound::PlayErrorClick);
  return &table;
}
