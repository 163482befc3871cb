/*
 * Falls back to "Player" for an empty list, where front() would be undefined.
 */
#include "frontend/DefaultValuesMainMenu.h"

#include "core/Constants.h"

std::string DefaultValuesMainMenu::GetFirstName(bool /*isMale*/) {
  return Constants::PlayersName.empty() ? std::string("Player") : Constants::PlayersName.front();
}
