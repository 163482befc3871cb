#pragma once

#include <string>

// The profile's default values. Only the first-name draw the home screen calls so far; it
// gives the first of the team-mates' names until the name lists come with the profile screen.
struct DefaultValuesMainMenu {
  static std::string GetFirstName(bool isMale);
};
