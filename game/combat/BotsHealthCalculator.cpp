/*
 * Draws a bot's health as a multiple of the damage of the rifle in use, so the number of hits
 * needed stays in a similar range as damage grows. A higher weapon index lowers the multiple, and
 * bots outside the opponents' team get about half.
 */
#include "combat/BotsHealthCalculator.h"

#include <algorithm>

#include "core/Constants.h"
#include "core/NewGunsUnlockDetails.h"
#include "engine/core/Random.h"

int BotsHealthCalculator::GetBotsHealth(std::string_view team) {
  int p = 0, i = 0;
  if (NewGunsUnlockDetails* catalogue = NewGunsUnlockDetails::GetInstance())
    if (const GunTemplate* rifle = catalogue->GetCurrentUsingRifle();
        rifle && rifle->weaponSetting) {
      p = rifle->weaponSetting->BulletPowerVal;
      i = rifle->weaponSetting->WeaponIndex;
    }
  int min, max;
  if (i == 13) {
    int r = engine::Random::Range(0, 2);
    // The lower bound is either one or two times the damage; in the second case both bounds are
    // equal and the health is fixed at 2 * p.
    min = r == 1 ? p : 2 * p;
    max = 2 * p;
  } else {
    // Half the index, rounded down, comes off both multiples. Index 5 with damage 20 gives w = 2,
    // so the bounds are 160 and 260 for an opponent and 80 and 130 for others.
    int w = static_cast<int>(i * 0.5f);
    min = (10 - w) * p;
    max = (15 - w) * p;
  }
  int health;
  if (team == Constants::OpponentsTeam)
    health = engine::Random::Range(min, max);
  else
    health = static_cast<int>(engine::Random::Range(min * 0.5f, max * 0.5f));
  // A missing or zero-damage rifle must not give a bot that is dead before it is hit.
  return std::max(1, health);
}
