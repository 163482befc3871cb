/*
 * Plays the gameplay sounds: effects on their own sources and announcer lines on the shared
 * Announcement source. Start gathers the effect sources into _allAudios, and
 * StopAllAudiosAfterGameFinished later silences that list and restarts the background music.
 * Announcer lines give way to a line or voice-over that is already playing, unless the caller
 * forces them. The opening of a match runs as a coroutine, which plays the start sound, waits and
 * then asks for a spoken line.
 */
#include "core/AudioManager.h"

#include "core/Constants.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/presentation/AudioSource.h"
#include "frontend/SettingsMainMenu.h"
#include "match/GameModeManager.h"
#include "match/LevelDesigner.h"
#include "match/MapPartsManager.h"
#include "match/RainAndSnowModeManagerGameStarter.h"
#include "match/VoiceOverManager.h"

engine::Ref<AudioManager> AudioManager::Instance;

namespace {
const bool registered = engine::ProcessStatics::Register([] { AudioManager::Instance = nullptr; });

bool IsCampaign() {
  return GameModeManager::GameMode == Constants::GameModeCampaign;
}

// The campaign level's record; none outside the campaign, where the stored record is stale.
LevelDetailsForCampaign* CampaignLevel() {
  return IsCampaign() ? LevelDesigner::CurrentLevelDetails.get() : nullptr;
}
}  // namespace

AudioManager* AudioManager::GetInstance() {
  return engine::CachedInstance(Instance);
}

void AudioManager::Start() {
  // The end of the game stops just the sources in this list, so a new effect source has to be
  // added here as well. BackGroundSound stays out because it is started again at that point.
  _allAudios = {HeavyBreath, BulletHitFlesh, ShellDrop,  MetalHit, Helicopter1,      Helicopter2,
                PoliceCar1,  PoliceCar2,     PoliceCar3, Grunt,    EmptyBulletSound, NightSound};
  // The setting is scaled by 0.01, so a MUSIC of 50 gives a volume of 0.5.
  if (BackGroundSound) BackGroundSound->volume = SettingsMainMenu::MUSIC * 0.01f;
  auto* level = CampaignLevel();
  if (level && level->IsNightMode && NightSound) NightSound->gameObject()->SetActive(true);
}

// Without a voice-over manager nothing counts as busy, so announcements still play.
bool AudioManager::VoiceBusy() {
  auto* voice = VoiceOverManager::GetInstance();
  return voice && voice->IsVoiceOverPlaying();
}

bool AudioManager::AnnouncementBusy() const {
  return (Announcement && Announcement->isPlaying()) || VoiceBusy();
}

// With toPlay false only the heavy breath is stopped; the other two sounds ignore the call. Shell
// drops and flesh hits are skipped while their source is still playing, so rapid fire does not
// restart them. An unknown name does nothing.
void AudioManager::PlaySound(std::string_view sound, bool toPlay) {
  if (sound == Constants::HeavyBreathSound) {
    if (!HeavyBreath) return;
    if (toPlay)
      HeavyBreath->Play();
    else
      HeavyBreath->Stop();
  } else if (sound == Constants::ShellDropSound) {
    if (toPlay && ShellDrop && !ShellDrop->isPlaying()) ShellDrop->Play();
  } else if (sound == Constants::BulletHitFleshSound) {
    if (toPlay && BulletHitFlesh && !BulletHitFlesh->isPlaying()) BulletHitFlesh->Play();
  }
}

void AudioManager::PlaySoundClip(const Clip& clip) {
  if (!Announcement) return;
  // The source is shared, so values left by an earlier call are reset first; a head shot, for
  // example, leaves the volume at 0.55.
  Announcement->volume = 1.f;
  Announcement->pitch = 1.f;
  if (!AnnouncementBusy() && clip) Announcement->PlayOneShot(clip);
}

void AudioManager::PlaySoundClip(const Clip& clip, bool playCompulsy) {
  PlaySoundClip(clip, 1.f, playCompulsy);
}

void AudioManager::PlaySoundClip(const Clip& clip, float volu, bool playCompulsy) {
  if (!Announcement) return;
  Announcement->volume = volu;
  // A forced clip starts even over a running line or voice-over. The pitch stays as the last call
  // left it.
  if ((playCompulsy || !AnnouncementBusy()) && clip) Announcement->PlayOneShot(clip);
}

void AudioManager::PlayDeadGruntSound(engine::AudioSource* Source) {
  const Clip* grunts[] = {&Grunt1, &Grunt2, &Grunt3};
  // Relies on Range leaving out its upper bound: the draw is 0, 1 or 2, the valid indices of the
  // array.
  const Clip& grunt = *grunts[engine::Random::Range(0, 3)];
  if (!Source || !grunt) return;
  Source->volume = 1.f;
  Source->PlayOneShot(grunt);
}

void AudioManager::PlayUserHitGraunt(engine::AudioSource* source) {
  const Clip* grunts[] = {&HitGrunt1, &HitGrunt2, &HitGrunt3};
  int draw = engine::Random::Range(0, 10);
  // Of the draws 0 to 9 only 0, 1 and 2 pick a grunt, so about three hits in ten are heard. The
  // range test must come first, since a draw of 7 would read past the array.
  if (draw > 2 || !source || !*grunts[draw]) return;
  source->PlayOneShot(*grunts[draw]);
}

void AudioManager::Announce(std::string_view type) {
  if (VoiceBusy() || !Announcement || Announcement->isPlaying()) return;
  if (type == Constants::HeadShotAnnounce) {
    Announcement->volume = 0.55f;
    Announcement->pitch = 1.f;
    if (HeadShot) Announcement->PlayOneShot(HeadShot);
  } else if (type == Constants::TrippleKillAnnounce) {
    Announcement->volume = 0.45f;
  } else if (type == Constants::FirstBreath) {
    Announcement->volume = 1.f;
    Announcement->pitch = 1.f;
    auto* level = CampaignLevel();
    bool sniper = level && LevelDesigner::CurrentLevelType == "SniperMode";
    // Sniper levels draw 1 or 2 and so never get LetsGoClip. Elsewhere the draw is 0 to 3, and
    // both 0 and 3 fall through to LetsGoClip, which makes it two chances in four against one for
    // each other line.
    int draw = sniper ? engine::Random::Range(1, 3) : engine::Random::Range(0, 4);
    auto* voice = VoiceOverManager::GetInstance();
    if (!voice) return;
    const Clip& line = draw == 1   ? voice->AttackFormationClip
                       : draw == 2 ? voice->GoodLuckClip
                                   : voice->LetsGoClip;
    if (line) Announcement->PlayOneShot(line);
  }
  // Double kill and revenge are announced by their notices only.
}

void AudioManager::PlayPrepareYourselfSound() {
  StartCoroutine(PrepareYourself());
}

engine::Coroutine AudioManager::PrepareYourself() {
  PlaySoundClip(GameStartSound);
  // Gives the start sound time to end: Announce drops its line if the source is still playing
  // after this second.
  co_await engine::WaitForSeconds{1.f};
  auto* level = CampaignLevel();
  // The first campaign level of a type opens without the spoken line; outside the campaign there
  // is no level record, so the line is asked for.
  if (!(level && level->IsFirstLevelOfThisType)) Announce(Constants::FirstBreath);
}

void AudioManager::StopAllAudiosAfterGameFinished() {
  for (auto& source : _allAudios) {
    if (!source) continue;
    source->Stop();
    // With the volume at zero, a late Play on one of these sources stays unheard until something
    // raises it again.
    source->volume = 0.f;
  }
  if (BackGroundSound) {
    BackGroundSound->pitch = 1.f;
    BackGroundSound->volume = SettingsMainMenu::MUSIC * 0.01f;
    BackGroundSound->Play();
  }
  if (MapPartsManager::CurrentMap != Constants::SciFiMap)
    if (auto* weather = engine::FindObjectOfType<RainAndSnowModeManagerGameStarter>())
      weather->EnableAudios(false);
}

void AudioManager::MetalHitSound(const glm::vec3& pos) {
  if (!MetalHitTemplate) return;
  // Each hit sounds from its own copy at the point of impact, so several can overlap. The copy is
  // destroyed after 3 s, which would cut off a longer clip.
  engine::GameObject* copy = engine::Instantiate(MetalHitTemplate, pos);
  if (auto* source = copy->GetComponent<engine::AudioSource>()) source->Play();
  engine::Destroy(copy, 3.f);
}
