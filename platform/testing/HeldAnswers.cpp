/*
 * Routes an answer by the mode in force when Deliver is called; changing the mode later does not
 * move answers already held.
 */
#include "platform/testing/HeldAnswers.h"

#include <utility>

#include "engine/core/MainThread.h"

namespace platform {

void HeldAnswers::Deliver(std::function<void()> answer) {
  switch (mode) {
    case AnswerMode::Immediately:
      answer();
      return;
    case AnswerMode::NextFrame:
      engine::MainThread::Post(std::move(answer));
      return;
    case AnswerMode::OnDemand:
      held_.push_back(std::move(answer));
      return;
  }
}

bool HeldAnswers::ReleaseNext() {
  if (held_.empty()) return false;
  // Removed from the queue before it runs, so an answer may itself hold or release others, and one
  // that throws is not run again.
  auto answer = std::move(held_.front());
  held_.pop_front();
  answer();
  return true;
}

int HeldAnswers::ReleaseAll() {
  int released = 0;
  while (ReleaseNext()) ++released;
  return released;
}

}  // namespace platform
