#pragma once

namespace engine {

// The phone's vibration motor: each Vibrate is counted. Reset with the process statics.
class Handheld {
 public:
  static void Vibrate();
  static int vibrateCount() { return count_; }
  static void Reset() { count_ = 0; }

 private:
  static int count_;
};

}  // namespace engine
