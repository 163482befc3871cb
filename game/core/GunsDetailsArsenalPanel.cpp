#include "core/GunsDetailsArsenalPanel.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Cuts the fraction; a value beyond the integer range or not a number gives its nearest bound
// or 0 instead of an undefined conversion.
int Cut(float v) {
  if (std::isnan(v)) return 0;
  constexpr float kMax = 2147483520.f;  // the largest float below 2^31
  return static_cast<int>(std::clamp(v, -kMax, kMax));
}
}  // namespace

void GunsDetailsArsenalPanel::Awake() {
  if (!WeaponsSetting) return;
  const Ostrel::WeaponSettingSO& s = *WeaponsSetting;
  ImpactValue = s.BulletPowerVal;
  AccuracyValue = Cut(s.airResistanceForce * 100.f);
  // A weightless gun would show an infinite handling.
  HandlingValue = s.WeaponsWeight > 0.f ? 100.f / s.WeaponsWeight : 0.f;
  RangeValue = Cut(s.bulletInitialVelocity);
  GunsName = s.weaponName;
  GoldPrice = CashPrice = s.Price;
}
