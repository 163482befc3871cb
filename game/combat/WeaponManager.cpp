/*
 * Keeps the slots that hold picked weapons and moves the active slot between them. Start builds
 * the slots and fills the melee and grenade ones; the lookups and SlotChange then work on that
 * list, so they find nothing until it has run. Showing a gun means activating the stored weapon's
 * object and playing the holder's "Unhide" animation. After a grenade throw the active gun returns
 * at once, and a coroutine decides later whether the trajectory line comes back.
 */
#include "combat/WeaponManager.h"

#include "combat/Inventory.h"
#include "combat/Slot.h"
#include "combat/Sway.h"
#include "combat/Weapon.h"
#include "combat/WeaponSwitch.h"
#include "core/Constants.h"
#include "core/RemoteValueFetch.h"
#include "engine/Engine.h"
#include "engine/presentation/Animator.h"
#include "match/UIManagerGameplay.h"

namespace Ostrel {

void WeaponManager::Start() {
  slots.clear();
  for (int i = 0; i < slotsSize; ++i) slots.emplace_back(gameObject()->AddComponent<Slot>());
  // Without the default melee weapon, Start leaves activeSlot alone, and SlotChange returns early
  // while it is null.
  if (haveMeleeWeaponByDefault && !slots.empty()) {
    slots[0]->storedWeapon = melleeDefaultWeapon;
    activeSlot = slots[0];
  }
  // With the default slotsSize of 4, index 3 is the last slot; with 3 slots the test 3 > 3 fails
  // and the grenade is not stored.
  if (grenade && static_cast<int>(slots.size()) > kGrenadeSlot)
    slots[kGrenadeSlot]->storedWeapon = grenade;
  if (auto* sway = engine::FindObjectOfType<Sway>()) swayTransform = sway->transform();
  if (scopeImage) scopeImage->SetActive(false);
  if (engine::GameObject* player = engine::GameObject::FindWithTag(Constants::PlayersTag))
    playerTransform = player->transform();
  weapons.clear();
  if (swayTransform)
    for (Weapon* w : swayTransform->gameObject()->GetComponentsInChildren<Weapon>(true))
      weapons.emplace_back(w);
  inventory = engine::FindObjectOfType<Inventory>();
}

// Takes its target from switchSlotIndex, which has to be set before the call. The grenade is
// hidden ahead of the checks, so it goes away even when the change is refused.
void WeaponManager::SlotChange() {
  if (grenade) grenade->gameObject()->SetActive(false);
  engine::Log::Info("Slot change");
  if (switchSlotIndex < 0 || switchSlotIndex >= static_cast<int>(slots.size())) return;
  Slot* next = slots[static_cast<std::size_t>(switchSlotIndex)].get();
  // Both slots need a weapon, because storedWeapon is dereferenced on each side of the swap below.
  if (!activeSlot || !next || activeSlot->IsFree() || next->IsFree()) return;
  engine::Log::Info("Slot change 2");
  activeSlot->storedWeapon->gameObject()->SetActive(false);
  activeSlot = next;
  activeSlot->storedWeapon->gameObject()->SetActive(true);
  if (weaponHolderAnimator) weaponHolderAnimator->Play("Unhide");
  engine::Log::Info("I equip slot number " + std::to_string(switchSlotIndex));
}

void WeaponManager::UnhideWeaponAfterGrenadeDrop() {
  if (weaponHolderAnimator) weaponHolderAnimator->Play("Unhide");
  if (activeSlot && !activeSlot->IsFree()) {
    if (weaponHolderAnimator) weaponHolderAnimator->Play("Unhide");
    activeSlot->storedWeapon->gameObject()->SetActive(true);
  }
  StartCoroutine(ShowGrenadePath());
}

engine::Coroutine WeaponManager::ShowGrenadePath() {
  // Real seconds: the arc comes back even while the game is paused.
  co_await engine::WaitForSecondsRealtime{kPathDelaySeconds};
  // Looked up after the wait, since the HUD may have gone during the delay.
  auto* hud = UIManagerGameplay::GetInstance();
  if (!hud || !hud->GrenadeTrajectoryLine) co_return;
  // Only over the grenade hands: a throw from the grenade button leaves a gun in hand.
  auto* loadout = WeaponSwitch::GetInstance();
  // With no loadout or no grenade hands there is nothing to compare with, so the grenade count
  // alone decides.
  bool handsUp = !loadout || !loadout->GrenadeHands ||
                 loadout->GetCurrentWeaponObject() == loadout->GrenadeHands.get();
  hud->GrenadeTrajectoryLine->SetActive(RemoteValueFetch::GrenadesNumber > 0 && handsUp);
}

bool WeaponManager::IsWeaponAlreadyPicked(const std::string& name) const {
  return FindWeaponByName(name) != nullptr;
}

// Scans in slot order and skips empty slots, so of two weapons with the same name the one in the
// lower slot is returned.
Weapon* WeaponManager::FindWeaponByName(const std::string& name) const {
  for (const auto& slot : slots)
    if (slot && slot->storedWeapon && slot->storedWeapon->weaponName == name)
      return slot->storedWeapon.get();
  return nullptr;
}

}  // namespace Ostrel
