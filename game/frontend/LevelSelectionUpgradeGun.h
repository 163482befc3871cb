/*
 * Declares the upgrade offer: its buttons, its shortage text and the handlers that the method
 * table exposes by name.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The gun-upgrade offer before a campaign level; declining it starts the level.
class LevelSelectionUpgradeGun : public engine::Component {
 public:
  // Numbered from 0, unlike the gun indices 12 to 14 used for the default gun, so the two must not
  // be mixed.
  enum class GunType { Scar = 0, AR15 = 1, Sniper = 2 };

  static engine::Ref<LevelSelectionUpgradeGun> Instance;
  static LevelSelectionUpgradeGun* GetInstance();

  GunType ThisGunType = GunType::Scar;
  engine::Ref<engine::GameObject> CashButton, GoldButton, CloseButton;
  engine::Ref<engine::Text> NotEnoughText;

  void Start() override;
  void UpgradeGunWithCash() {}
  void UpgradeGunWthGold();
  void NotNowPressed();
  // The delay is in seconds; an empty g does nothing.
  engine::Coroutine SetGameObjectFalse(float timer, engine::Ref<engine::GameObject> g);

  const engine::MethodTable* Methods() const override;
};
