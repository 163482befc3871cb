/*
 * Turns voice ids into spoken lines on one audio source. PlayVoiceOverSound picks a clip and
 * starts PlayAfter, which waits out the delay and hands the clip to PlayNow, where a busy source
 * usually means it is dropped. Bots speak through their own sources in PlayBotSound, held back by
 * timers that Update advances. The campaign's time warning instead waits in TimeWarning until both
 * this source and the AudioManager announcement are quiet.
 */
#include "match/VoiceOverManager.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/Constants.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/presentation/AudioSource.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/LevelManagerGamePlay.h"

engine::Ref<VoiceOverManager> VoiceOverManager::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { VoiceOverManager::Instance = nullptr; });

bool AnnouncementPlaying() {
  auto* audio = AudioManager::GetInstance();
  return audio && audio->Announcement && audio->Announcement->isPlaying();
}

// Kills still needed for the level's target; -1 with no level counter.
int KillsLeft() {
  auto* level = LevelManagerGamePlay::GetInstance();
  return level ? level->KillsNeededThisLevel - level->TotalKillsThisLevel : -1;
}
}  // namespace

VoiceOverManager* VoiceOverManager::GetInstance() {
  return engine::CachedInstance(Instance);
}

void VoiceOverManager::Start() {
  _thisAudioSource = GetComponent<engine::AudioSource>();
  // Starting at 10 lets the battle noise begin on the first team-match Update, and puts the bot
  // timers past their 10-second limit as soon as one frame's time is added.
  _imDownTimer = _helpmeTimer = _bgMusicCounter = 10.f;
  _enemyDownClips = {EnemyDownClip, KilledConfirmedClip};
  // Unassigned clips are removed so that a draw cannot land on silence.
  std::erase(_enemyDownClips, nullptr);
  auto* game = GameManager::GetInstance();
  if (game && game->Player) _playersTransform = game->Player->transform();
}

void VoiceOverManager::Update() {
  float dt = engine::Time::deltaTime;
  _imDownTimer += dt;
  _helpmeTimer += dt;
  if (GameModeManager::GameMode == Constants::GameMode4vs4) {
    _bgMusicCounter += dt;
    // Each tick either starts the noise at 0.2 or, if it is already running, gives it a new random
    // level between 0.3 and 0.75.
    if (_bgMusicCounter > 2.f) {
      _bgMusicCounter = 0.f;
      if (WarBackGround) {
        if (!WarBackGround->isPlaying()) {
          WarBackGround->volume = 0.2f;
          WarBackGround->Play();
        } else {
          WarBackGround->volume = engine::Random::Range(0.3f, 0.75f);
        }
      }
    }
  }
  if (_playersTransform) transform()->SetPosition(_playersTransform->position());
}

bool VoiceOverManager::IsVoiceOverPlaying() const {
  return _thisAudioSource && _thisAudioSource->isPlaying();
}

VoiceOverManager::Clip VoiceOverManager::NextEnemyDownClip() {
  if (_enemyDownClips.empty()) return nullptr;
  // The clip played last sits at the end and is never drawn next.
  int last = static_cast<int>(_enemyDownClips.size()) - 1;
  // The upper bound is exclusive, which leaves out the last place: two clips simply alternate,
  // while a single clip gives index 0 and repeats.
  int index = std::clamp(engine::Random::Range(0, last), 0, last);
  Clip clip = _enemyDownClips[static_cast<std::size_t>(index)];
  _enemyDownClips.erase(_enemyDownClips.begin() + index);
  _enemyDownClips.push_back(clip);
  return clip;
}

void VoiceOverManager::PlayVoiceOverSound(int s) {
  if (AnnouncementPlaying()) return;  // dropped, not queued
  switch (s) {
    case LetsGoSound:
      StartCoroutine(PlayAfter(LetsGoClip, 1.0f));
      break;
    case EnemyDownSound:
      StartCoroutine(PlayAfter(NextEnemyDownClip(), 0.9f));
      break;
    case FireInTheHoleSound:
      StartCoroutine(PlayAfter(FireInTheHoleClip, 0.f));
      break;
    case OperationSuccessful: {
      const Clip* lines[] = {&OperationSuccessfulClip, &WellDoneClip, &GoodJobClip, &TooEasyClip};
      StartCoroutine(PlayAfter(*lines[engine::Random::Range(0, 4)], 0.8f));
      break;
    }
    case ObjectiveFailed:
      StartCoroutine(PlayAfter(ObjectiveFailedClip, 1.2f));
      break;
    case FirstBlood:
      StartCoroutine(PlayAfter(FirstBloodClip, 0.6f));
      break;
    default:
      // The remaining-kill ids (5, 6) are accepted and not spoken; the rest are bot calls.
      break;
  }
}

// The clip is taken by value so the coroutine still owns it after the wait. PlayNow makes its
// checks when the delay ends, not when the line was requested.
engine::Coroutine VoiceOverManager::PlayAfter(Clip clip, float delay) {
  if (delay > 0.f) co_await engine::WaitForSeconds{delay};
  PlayNow(clip);
}

void VoiceOverManager::PlayNow(const Clip& clip) {
  if (!clip || !_thisAudioSource) return;
  // This clip plays even over a line still sounding; the other three success lines are dropped
  // when the source is busy.
  if (clip == OperationSuccessfulClip) {
    _thisAudioSource->PlayOneShot(clip, 1.f);
    return;
  }
  if (_thisAudioSource->isPlaying()) return;
  if (clip == OnlyOneLeftClip && KillsLeft() != 1) return;
  if (clip == TwoEnemiesLeftCLip && KillsLeft() != 2) return;
  _thisAudioSource->PlayOneShot(clip, 1.f);
}

void VoiceOverManager::PlayYouMayRunOutOfTime() {
  ++YouMayRunOutOfTimeStarts;
  if (YouMayRunOutOfTimePlayed || GameModeManager::GameMode != Constants::GameModeCampaign) return;
  // Set before the coroutine starts, so a second call cannot queue another warning while the first
  // still waits for silence.
  YouMayRunOutOfTimePlayed = true;
  StartCoroutine(TimeWarning());
}

engine::Coroutine VoiceOverManager::TimeWarning() {
  while (IsVoiceOverPlaying() || AnnouncementPlaying()) co_await engine::NextFrame{};
  const Clip& line = engine::Random::Range(0, 2) == 0 ? YouMayRunOutOfTime : TimeIsRunningOut;
  if (line && _thisAudioSource) _thisAudioSource->PlayOneShot(line);
}

void VoiceOverManager::PlayBotSound(engine::AudioSource* source, int s) {
  if (!source) return;
  Clip clip;
  // The two limited calls have separate timers. A timer restarts before the source is checked, so
  // a call dropped because the bot is already speaking still uses up its ten seconds.
  if (s == ImDown) {
    if (_imDownTimer <= 10.f) return;
    _imDownTimer = 0.f;
    clip = ImDownClip;
  } else if (s == HelpMe) {
    if (_helpmeTimer <= 10.f) return;
    _helpmeTimer = 0.f;
    clip = engine::Random::Range(0, 2) == 0 ? HelpMeClip : ImUnderHeavyFireClip;
  } else if (s == EnemySpotted) {
    clip = EnemySpottedClip;
  }
  if (!clip || source->isPlaying()) return;
  source->PlayOneShot(clip, engine::Random::Range(0.5f, 1.f));
}
