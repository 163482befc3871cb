#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The row of item buttons of the main-menu store. Only what the store calls so far.
class WeaponSelectorButtonsMainMenu : public engine::Component {
 public:
  static engine::Ref<WeaponSelectorButtonsMainMenu> Instance;
  static WeaponSelectorButtonsMainMenu* GetInstance();

  void SelectGivenButton(int /*index*/) {}
};
