#pragma once

#include "combat/WeaponType.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// An arsenal item's buy button: its price while the balance covers it, else the video mark.
class MainMenuArsenalShowPriceAndBuyButton : public engine::Component {
 public:
  enum class ArmorType { grenade = 0, Kelvar = 1, Helmet = 2 };

  engine::Ref<engine::GameObject> PriceObject, AdVideoImage;
  int Price = 0;
  int _totalCash = 0, _totalGold = 0;
  Ostrel::CurrencyType Currency = Ostrel::CurrencyType::cash;
  ArmorType TypeOfArmor = ArmorType::grenade;

  void Start() override;
  void Update() override;

 private:
  bool _known = false;
};
