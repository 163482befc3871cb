#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Scrollbar;
class Text;
}  // namespace engine

// The row of item buttons of the main-menu store; the three lists are indexed alike.
class WeaponSelectorButtonsMainMenu : public engine::Component {
 public:
  static engine::Ref<WeaponSelectorButtonsMainMenu> Instance;
  static WeaponSelectorButtonsMainMenu* GetInstance();

  std::vector<engine::Ref<engine::Image>> ButtonsSelectedIndicator;
  std::vector<engine::Ref<engine::Text>> WeaponsNameTexts, NumberOfAmmoText;
  engine::Ref<engine::Scrollbar> WeaponsButtonScroller;

  void Start() override;
  // An index outside the row highlights nothing.
  void WeaponSelectorButtonPressed(int index);
  void SelectGivenButton(int index);

  const engine::MethodTable* Methods() const override;
};
