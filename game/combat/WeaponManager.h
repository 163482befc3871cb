#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace Ostrel {

class Inventory;
class Slot;
class Weapon;

// The kit's gun rack on the arms: its slot list, the scope overlay the guns show, and the gun
// brought back after a kit grenade throw.
class WeaponManager : public engine::Component {
 public:
  static constexpr float kPathDelaySeconds = 1.f;
  static constexpr int kGrenadeSlot = 3;

  std::vector<engine::Ref<Weapon>> weapons;
  bool UseNonPhysicalReticle = false;
  bool haveMeleeWeaponByDefault = true;
  engine::Ref<Weapon> melleeDefaultWeapon;
  engine::Ref<Weapon> grenade;
  int _weaponNum = 0;
  std::vector<engine::Ref<Slot>> slots;
  int slotsSize = 4;
  int switchSlotIndex = 0;
  int currentWeaponIndex = 0;
  engine::Ref<Slot> activeSlot;
  engine::Ref<engine::GameObject> scopeImage, reticleStatic, tempGameobject;
  engine::Ref<engine::Animator> weaponHolderAnimator;
  engine::Ref<engine::Transform> playerTransform, swayTransform;
  engine::Ref<Inventory> inventory;

  void Start() override;
  void SlotChange();
  bool IsWeaponAlreadyPicked(const std::string& name) const;
  Weapon* FindWeaponByName(const std::string& name) const;
  // After a throw: the arms come back up, and the grenade's arc returns a second later.
  void UnhideWeaponAfterGrenadeDrop();
  engine::Coroutine ShowGrenadePath();
};

}  // namespace Ostrel
