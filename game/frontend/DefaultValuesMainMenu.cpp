#include "frontend/DefaultValuesMainMenu.h"

#include <algorithm>

#include "engine/core/Random.h"

// Two of the boys' names are listed twice on purpose: they come up twice as often.
const std::vector<std::string> DefaultValuesMainMenu::BoyFirstNames = {
    "James",  "John",    "Robert", "Michael", "William", "David", "Richard", "Joseph",
    "Thomas", "Charles", "Daniel", "Matthew", "Anthony", "Mark",  "Steven",  "Paul",
    "Andrew", "Joshua",  "Kevin",  "Brian",   "James",   "David"};
const std::vector<std::string> DefaultValuesMainMenu::GirlFristNames = {
    "Mary",  "Patricia", "Jennifer", "Linda", "Elizabeth", "Barbara", "Susan", "Jessica",
    "Sarah", "Karen",    "Nancy",    "Lisa",  "Emily",     "Emma",    "Olivia"};
const std::vector<std::string> DefaultValuesMainMenu::LastNames = {"Smith", "Johnson", "Williams",
                                                                   "Brown", "Jones"};

namespace {
const std::string& Draw(const std::vector<std::string>& names) {
  const int pick = engine::Random::Range(0, static_cast<int>(names.size()));
  return names[static_cast<std::size_t>(std::clamp(pick, 0, static_cast<int>(names.size()) - 1))];
}
}  // namespace

std::string DefaultValuesMainMenu::GetFirstName(bool gender) {
  return Draw(gender ? BoyFirstNames : GirlFristNames);
}

std::string DefaultValuesMainMenu::GetLastName() {
  return Draw(LastNames);
}

std::string DefaultValuesMainMenu::GetFullName(bool gender) {
  std::string first = GetFirstName(gender);  // drawn before the last name
  return first + " " + GetLastName();
}
