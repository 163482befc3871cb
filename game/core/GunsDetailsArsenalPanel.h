#pragma once

#include <memory>
#include <string>

#include "combat/WeaponSettingSO.h"
#include "engine/core/Component.h"

// The display stats of one gun model in the arsenal, derived from its settings record when the
// model is created.
class GunsDetailsArsenalPanel : public engine::Component {
 public:
  std::shared_ptr<Ostrel::WeaponSettingSO> WeaponsSetting;
  float GunselectionScroolBarValueForThisGun = 0.f;

  int ImpactValue = 0;
  int AccuracyValue = 0;
  int RangeValue = 0;
  int GoldPrice = 0;
  int CashPrice = 0;
  float HandlingValue = 0.f;
  std::string GunsName;

  void Awake() override;
};
