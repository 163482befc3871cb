/*
 * Plays the menu's click sounds through one audio source. Awake publishes the component as the
 * shared instance, Start fetches the source from the same object, and both public play methods
 * hand their clip to PlayClip. Methods lists those two under their text names.
 */
#include "core/ButtonClickAudioPlayerMainMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"
#include "engine/presentation/AudioSource.h"
#include "frontend/SettingsMainMenu.h"

engine::Ref<ButtonClickAudioPlayerMainMenu> ButtonClickAudioPlayerMainMenu::_instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { ButtonClickAudioPlayerMainMenu::_instance = nullptr; });
}

ButtonClickAudioPlayerMainMenu* ButtonClickAudioPlayerMainMenu::GetInstance() {
  return engine::CachedInstance(_instance);
}

void ButtonClickAudioPlayerMainMenu::Awake() {
  // The last component to wake replaces any earlier one as the shared instance.
  _instance = this;
}

void ButtonClickAudioPlayerMainMenu::Start() {
  _audioSource = GetComponent<engine::AudioSource>();
}

void ButtonClickAudioPlayerMainMenu::PlayClip(const std::shared_ptr<engine::AudioClip>& clip) {
  // A click before Start still finds the player on its object.
  if (!_audioSource) _audioSource = GetComponent<engine::AudioSource>();
  if (!_audioSource || !clip) return;
  // A quick second click cuts off the first instead of piling up on it.
  if (_audioSource->isPlaying()) _audioSource->Stop();
  // Read at each click, so a changed setting is heard from the next one on; 100 gives full volume.
  _audioSource->volume = SettingsMainMenu::SOUND_EFFECTS * 0.01f;
  _audioSource->PlayOneShot(clip);
}

void ButtonClickAudioPlayerMainMenu::PlayAudio() {
  PlayClip(NormalButtonClip);
}

void ButtonClickAudioPlayerMainMenu::PlayBuyButtonAudio() {
  PlayClip(BuybuttonAudioclip);
}

const engine::MethodTable* ButtonClickAudioPlayerMainMenu::Methods() const {
  // Built once, on the first call, and shared by all instances.
  static const engine::MethodTable table =
      engine::MethodTable()
          .Add("PlayAudio", &ButtonClickAudioPlayerMainMenu::PlayAudio)
          .Add("PlayBuyButtonAudio", &ButtonClickAudioPlayerMainMenu::PlayBuyButtonAudio);
  return &table;
}
