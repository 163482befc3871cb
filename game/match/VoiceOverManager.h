#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace engine {
class AudioClip;
class AudioSource;
class Transform;
}  // namespace engine

// The announcer: spoken call-outs by voice id, the campaign's time warning and the battle
// noise of team matches. Its object follows the player so its voice comes from there.
class VoiceOverManager : public engine::Component {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;

  static constexpr int LetsGoSound = 1, EnemyDownSound = 2, OneMinuteRemainingSound = 3,
                       FifteenSecondsRamainingSound = 4, OnlyOneLeftSound = 5,
                       TwoEnemiesLeftSound = 6, FireInTheHoleSound = 7, EnemySpotted = 8,
                       OperationSuccessful = 9, HelpMe = 10, AreaSecure = 11, ImUnderHeavyFire = 12,
                       KilledConfirme = 13, ManDown = 14, ImDown = 15, ObjectiveFailed = 16,
                       FirstBlood = 17;

  static engine::Ref<VoiceOverManager> Instance;
  static VoiceOverManager* GetInstance();

  engine::Ref<engine::AudioSource> _thisAudioSource;
  engine::Ref<engine::AudioSource> WarBackGround;
  engine::Ref<engine::Transform> _playersTransform;

  Clip LetsGoClip, EnemyDownClip, KilledConfirmedClip, FireInTheHoleClip, OperationSuccessfulClip,
      WellDoneClip, GoodJobClip, TooEasyClip, ObjectiveFailedClip, FirstBloodClip, EnemySpottedClip,
      HelpMeClip, ImUnderHeavyFireClip, ImDownClip, YouMayRunOutOfTime, TimeIsRunningOut,
      OnlyOneLeftClip, TwoEnemiesLeftCLip;
  Clip OneMinuteRemainingClip, FifteenMinRemainingClip, AreaSecureClip, ManDownClip, PerfectClip,
      GoodLuckClip, AttackFormationClip;

  std::vector<Clip> _enemyDownClips;
  float _imDownTimer = 10.f, _helpmeTimer = 10.f, _bgMusicCounter = 10.f;
  bool YouMayRunOutOfTimePlayed = false;
  // How often the clock asked for the warning; it speaks only in the campaign, once.
  int YouMayRunOutOfTimeStarts = 0;

  void Start() override;
  void Update() override;

  void PlayVoiceOverSound(int s);
  bool IsVoiceOverPlaying() const;
  void PlayYouMayRunOutOfTime();
  void PlayBotSound(engine::AudioSource* source, int s);

 private:
  engine::Coroutine PlayAfter(Clip clip, float delay);
  engine::Coroutine TimeWarning();
  void PlayNow(const Clip& clip);
  Clip NextEnemyDownClip();
};
