#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

// The player inside a match or level: pressed buttons and touches, one step a frame.
class LevelPilot {
 public:
  virtual ~LevelPilot() = default;
  // Call once per frame, after the frame.
  virtual void Step() = 0;
  // The buttons pressed so far, in order, for the report.
  virtual const std::vector<std::string>& Presses() const = 0;
};

// Any pilot with Step() and Presses() as a LevelPilot.
template <class Pilot>
class LevelPilotOf final : public LevelPilot {
 public:
  template <class... Args>
  explicit LevelPilotOf(Args&&... args) : pilot_(std::forward<Args>(args)...) {}
  void Step() override { pilot_.Step(); }
  const std::vector<std::string>& Presses() const override { return pilot_.Presses(); }

 private:
  Pilot pilot_;
};
