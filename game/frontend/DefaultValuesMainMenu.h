#pragma once

#include <string>
#include <vector>

// The default names offered to a new player.
class DefaultValuesMainMenu {
 public:
  static const std::vector<std::string> BoyFirstNames;
  static const std::vector<std::string> GirlFristNames;
  static const std::vector<std::string> LastNames;

  // From BoyFirstNames when `gender` is true, else from GirlFristNames; uniform draws.
  static std::string GetFirstName(bool gender);
  static std::string GetLastName();
  static std::string GetFullName(bool gender);
};
