/*
 * Switches a list of animators on one by one in a fixed order, with a random pause after each
 * step.
 */
#include "frontend/MapPictureAnimation.h"

#include "engine/core/Random.h"
#include "engine/presentation/Animator.h"

int MapPictureAnimation::PositionOfStep(int step) {
  static constexpr int kOrder[] = {0, 3, 1, 2};
  // Expects a step of 0 or more, which is what Run passes.
  return step < 4 ? kOrder[step] : 2;
}

// The list is taken by value so the coroutine keeps its own copy across the pauses.
engine::Coroutine MapPictureAnimation::Run(std::vector<engine::Ref<engine::Animator>> animators) {
  const int count = static_cast<int>(animators.size());
  for (int step = 0; step < count; ++step) {
    const int position = PositionOfStep(step);
    // With two animators, step 1 maps to position 3 and enables nothing, but its pause still runs.
    if (position < count && animators[position]) animators[position]->SetEnabled(true);
    co_await engine::WaitForSeconds{engine::Random::Range(1.1f, 2.9f)};
  }
}
