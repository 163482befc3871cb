#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/presentation/StateMachineBehaviour.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Quenrow::Animation {

// Plays a clip when an animation state is entered, at an interval while it runs, or when it is
// left, on the audio player of the animated object.
class PlayAudioClip : public engine::StateMachineBehaviour {
 public:
  enum class PlayCondition { OnEnter = 0, OnUpdate = 1, OnExit = 2 };

  bool useMultiple = false;
  std::shared_ptr<engine::AudioClip> clip;
  std::vector<std::shared_ptr<engine::AudioClip>> clips;
  int _clipIndex = 0;
  float delay = 0.f;
  PlayCondition condition = PlayCondition::OnEnter;
  float onUpdateInterval = 1.f;
  float _lastUpdateTime = 0.f;
  engine::Ref<engine::AudioSource> _source;

  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                    int layerIndex) override;
  void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                     int layerIndex) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                   int layerIndex) override;

 private:
  void Play();
};

}  // namespace Quenrow::Animation
