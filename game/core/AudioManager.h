#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

// The match's sound manager: gameplay one-shots, the start line, kill announcements, grunts,
// the metal-hit sound and the silence at the end. It gives way to the announcer's voice.
class AudioManager : public engine::Component {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;
  using Source = engine::Ref<engine::AudioSource>;

  static engine::Ref<AudioManager> Instance;
  static AudioManager* GetInstance();

  Source HeavyBreath, BulletHitFlesh, ShellDrop, MetalHit, Announcement, Helicopter1, Helicopter2,
      PoliceCar1, PoliceCar2, PoliceCar3, Grunt, EmptyBulletSound, BackGroundSound, NightSound;

  Clip HeadShot, DoubleKill, TrippleKill, Grunt1, Grunt2, Grunt3, HitGrunt1, HitGrunt2, HitGrunt3,
      ScarShoot, GameStartSound, RewardReceived, GameCompleted, JumpSound, Revenge,
      SniperHeavyBreath, HeartBeatClip, FollowMe, ThisWay, WaitForTheHostages,
      OpenTheGateForHostages, BurnThisShelter, NotASmartMoveAgent, NoDoubtYouWillSuffer, Processing,
      AreYouOutOfYourMind, ThisIsRediculous, YouSeeTheRebelForceShelter, Footstep1, Footstep2;

  // The template of one metal-hit sound (an object with an audio source) copied per hit.
  engine::Prefab MetalHitTemplate;

  std::vector<Source> _allAudios;

  void Start() override;

  void PlaySound(std::string_view sound, bool toPlay);
  void PlaySoundClip(const Clip& clip);
  void PlaySoundClip(const Clip& clip, bool playCompulsy);
  void PlaySoundClip(const Clip& clip, float volu, bool playCompulsy);
  void PlayDeadGruntSound(engine::AudioSource* Source);
  void PlayUserHitGraunt(engine::AudioSource* source);
  void Announce(std::string_view type);
  void PlayPrepareYourselfSound();
  void StopAllAudiosAfterGameFinished();
  void MetalHitSound(const glm::vec3& pos);

 private:
  // Whether the announcement player or the announcer's voice sounds (a missing one is silent).
  bool AnnouncementBusy() const;
  static bool VoiceBusy();
  engine::Coroutine PrepareYourself();
};
