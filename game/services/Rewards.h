#pragma once

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One reward of a rewarded-ad package, edited in the scene.
struct Rewards {
  enum class RewardType : std::int32_t {
    CASH = 0,
    GOLD = 1,
    SCAR_BULLET = 2,
    AR15_BULLET = 3,
    SNIPER_BULLET = 4,
    GRENADE = 5,
    HELMET = 6,
    KELVAR = 7
  };

  RewardType Type = RewardType::CASH;
  int Amount = 0;
  // The gun pictured beside a bullet reward: 12 Scar, 13 AR15, 14 sniper; any other, none.
  int GunID = -1;

  static bool IsBullet(RewardType type) {
    return type == RewardType::SCAR_BULLET || type == RewardType::AR15_BULLET ||
           type == RewardType::SNIPER_BULLET;
  }

  // Fills one reward slot of a reward-earned panel: "+amount", the reward's picture and, for
  // bullets, the gun's. `Pictures` holds the nine sprite names (Bullet, Helmet, Kelvar, Gold,
  // Cash, Grenade, Sniper, AR15, Scar).
  template <class Pictures>
  static void DisplaySlot(const Pictures& p, engine::Image* picture, engine::Image* gunPicture,
                          engine::Text* text, RewardType type, int amount, int gunId) {
    if (gunPicture) gunPicture->gameObject()->SetActive(false);
    if (text) text->text = "+" + std::to_string(amount);
    if (picture) {
      switch (type) {
        case RewardType::CASH:
          picture->sprite = p.Cash;
          break;
        case RewardType::GOLD:
          picture->sprite = p.Gold;
          break;
        case RewardType::GRENADE:
          picture->sprite = p.Grenade;
          break;
        case RewardType::HELMET:
          picture->sprite = p.Helmet;
          break;
        case RewardType::KELVAR:
          picture->sprite = p.Kelvar;
          break;
        default:
          picture->sprite = p.Bullet;
          break;
      }
    }
    if (!IsBullet(type) || !gunPicture) return;
    switch (gunId) {
      case 14:
        gunPicture->sprite = p.Sniper;
        break;
      case 13:
        gunPicture->sprite = p.AR15;
        break;
      case 12:
        gunPicture->sprite = p.Scar;
        break;
      default:
        return;
    }
    gunPicture->gameObject()->SetActive(true);
  }
};
