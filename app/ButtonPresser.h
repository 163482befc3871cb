#pragma once

#include <map>
#include <string>
#include <vector>

// A player's hand on the screen's buttons: presses one by its object's name and remembers what
// was pressed, and tells how long a named object has been on screen (real seconds, so a paused
// match still counts).
class ButtonPresser {
 public:
  bool Press(const char* name);
  // True once the object of that name has been shown for `seconds`.
  bool ShownFor(const char* name, float seconds);
  const std::vector<std::string>& Presses() const { return presses_; }

 private:
  std::vector<std::string> presses_;
  std::map<std::string, float, std::less<>> firstSeen_;
};
