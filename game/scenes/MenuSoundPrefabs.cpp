/*
 * Builds three menu prefabs, each a root name paired with a function that puts components on the
 * root object handed to it. The functions also do the wiring: clips are fetched by name through
 * SoundClips, and components that need each other sit on the same object and are linked by
 * pointer.
 */
#include "scenes/MenuSoundPrefabs.h"

#include "core/AudioClipsDND.h"
#include "core/ButtonClickAudioPlayerMainMenu.h"
#include "core/CharReplacerHindi.h"
#include "core/CountryToLanguageMapper.h"
#include "engine/core/GameObject.h"
#include "engine/presentation/AudioSource.h"
#include "scenes/SoundClips.h"

engine::Prefab MenuSoundPrefabs::ButtonClickPlayer() {
  return {"ButtonClickAudioPlayer", [](engine::GameObject& root) {
            // With playOnAwake off, the source does not sound merely because the object has
            // appeared.
            root.AddComponent<engine::AudioSource>()->playOnAwake = false;
            auto* p = root.AddComponent<ButtonClickAudioPlayerMainMenu>();
            p->NormalButtonClip = SoundClips::Get("NormalButtonClick");
            p->BuybuttonAudioclip = SoundClips::Get("BuyButtonClick");
          }};
}

engine::Prefab MenuSoundPrefabs::ClickClips() {
  return {"AudioClipsDND", [](engine::GameObject& root) {
            auto* source = root.AddComponent<engine::AudioSource>();
            source->playOnAwake = false;
            auto* c = root.AddComponent<AudioClipsDND>();
            // This is the source added above, so its playOnAwake setting applies to it.
            c->ButtonClickAudioSource = source;
            c->NormalButtonClick = SoundClips::Get("NormalButtonClick");
            c->ErrorSound = SoundClips::Get("ErrorSound");
            c->FightSound = SoundClips::Get("FightSound");
            c->RewardWinSound = SoundClips::Get("RewardWinSound");
            c->GunUpgradeClip = SoundClips::Get("GunUpgradeClip");
          }};
}

engine::Prefab MenuSoundPrefabs::LanguageMapper() {
  return {"LanguageMapper", [](engine::GameObject& root) {
            auto* m = root.AddComponent<CountryToLanguageMapper>();
            // The fixer shares the mapper's object, so neither is left without the other when that
            // object goes.
            m->HindiReplacer = root.AddComponent<CharReplacerHindi>();
          }};
}
