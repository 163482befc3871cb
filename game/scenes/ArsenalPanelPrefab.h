#pragma once

#include "engine/core/Prefab.h"

namespace scenes {

// The main menu's three-gun arsenal. The root carries MainMenuArsenalPanelManagerTorvik,
// ArsenalPanelOnEnabledMainMenu and ArsenalPanelShowNextGun; children by index: 0
// "ArsenalLight", 1 "ArsenalCash", 2 "ArsenalGold", 3 "ArsenalBackButton", 4 "ArsenalNextButton",
// 5 "ArsenalPrevButton", 6-8 the tabs "ScarTab", "AR15Tab", "SniperTab", then the carousel's six
// panels "ScarPanel", "AR15Panel", "SniperPanel", "KelvarPanel", "HelmetPanel", "GrenadePanel".
// A gun panel holds "<gun>ImpactSlider", "<gun>FireRateSlider", "<gun>MagazineSlider" (each with
// its fill "<...>Fill"), the three percentage labels, "<gun>UpgradeCashButton" (label
// "<gun>UpgradeCashValue"), "<gun>UpgradeGoldButton", "<gun>UpgradeVideoButton",
// "<gun>Skin0Button" to "<gun>Skin2Button", the locks, marks, glow, notice and the count label
// "<gun>Ammo". An item panel holds "<item>BuyButton" (with "<item>Price" and "<item>AdMark"),
// "<item>Count" and its notice.
engine::Prefab ArsenalPanelPrefab();

}  // namespace scenes
