#pragma once

#include "engine/presentation/AnimatorStateInfo.h"

namespace engine {

class Animator;

// Code attached to one state of one animator: told when the state is entered, each frame it
// plays, and when it is left. Owned by its animator; it may keep Refs, never raw pointers.
class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;
  virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/,
                            int /*layerIndex*/) {}
  virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/,
                             int /*layerIndex*/) {}
  virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/,
                           int /*layerIndex*/) {}
};

}  // namespace engine
