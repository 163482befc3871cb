/*
 * Each state callback compares condition with its own moment, and the matching one calls Play,
 * which picks a clip and starts it. OnStateEnter has to come first, as it finds the audio source
 * and starts the interval clock.
 */
#include "match/PlayAudioClip.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/AudioSource.h"

namespace Quenrow::Animation {

void PlayAudioClip::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&,
                                 int) {
  if (!_source) _source = animator.GetComponent<engine::AudioSource>();
  _lastUpdateTime = engine::Time::time;
  if (condition == PlayCondition::OnEnter) Play();
}

void PlayAudioClip::OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int) {
  if (condition != PlayCondition::OnUpdate) return;
  // Counted from entry, so with an interval of 1 s a state entered at 10 s first plays at 11 s or
  // just after.
  if (engine::Time::time - _lastUpdateTime < onUpdateInterval) return;
  _lastUpdateTime = engine::Time::time;
  Play();
}

void PlayAudioClip::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
  if (condition == PlayCondition::OnExit) Play();
}

void PlayAudioClip::Play() {
  if (!_source) return;
  if (!useMultiple) {
    if (!clip) return;
    _source->clip = clip;
  } else {
    if (clips.empty()) return;
    // Three clips play in the order 0, 1, 2, 0; entering the state again continues the rotation.
    _source->clip = clips[static_cast<std::size_t>(_clipIndex) % clips.size()];
    ++_clipIndex;
  }
  _source->PlayDelayed(delay);
}

}  // namespace Quenrow::Animation
