#pragma once

#include <cstddef>
#include <deque>
#include <functional>

namespace platform {

// When a test double delivers its answers.
enum class AnswerMode {
  Immediately,  // from inside the call
  NextFrame,    // through the main-thread queue, in the next frame
  OnDemand,     // held until the test releases it
};

// The answers a double owes, delivered as its mode says.
class HeldAnswers {
 public:
  AnswerMode mode = AnswerMode::NextFrame;

  void Deliver(std::function<void()> answer);
  // Releases the oldest held answer (run at once, on the caller's thread); false when none.
  bool ReleaseNext();
  // Releases every held answer, oldest first, including any held while releasing.
  int ReleaseAll();
  std::size_t held() const { return held_.size(); }
  void DropAll() { held_.clear(); }

 private:
  std::deque<std::function<void()>> held_;
};

}  // namespace platform
