/*
 * Highlights one button of the store's row and scrolls to it on request. Start publishes the
 * instance and selects the first button. SelectGivenButton moves the scrollbar, then shares the
 * highlighting with a direct press.
 */
#include "frontend/WeaponSelectorButtonsMainMenu.h"

#include <cstddef>

#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"

engine::Ref<WeaponSelectorButtonsMainMenu> WeaponSelectorButtonsMainMenu::Instance;

namespace {
// Hands over a reset that clears the static Instance, which would otherwise keep its value.
const bool registered =
    engine::ProcessStatics::Register([] { WeaponSelectorButtonsMainMenu::Instance = nullptr; });

// Gives null past the end, so a text list shorter than the indicator list is harmless.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, std::size_t i) {
  return i < list.size() ? list[i].get() : nullptr;
}
}  // namespace

WeaponSelectorButtonsMainMenu* WeaponSelectorButtonsMainMenu::GetInstance() {
  return engine::CachedInstance(Instance);
}

void WeaponSelectorButtonsMainMenu::Start() {
  Instance = this;
  WeaponSelectorButtonPressed(0);
}

void WeaponSelectorButtonsMainMenu::WeaponSelectorButtonPressed(int index) {
  const glm::vec4 white{1.f, 1.f, 1.f, 1.f}, black{0.f, 0.f, 0.f, 1.f};
  for (std::size_t i = 0; i < ButtonsSelectedIndicator.size(); ++i) {
    if (auto* indicator = At(ButtonsSelectedIndicator, i)) indicator->SetEnabled(false);
    if (auto* name = At(WeaponsNameTexts, i)) name->color = white;
    if (auto* ammo = At(NumberOfAmmoText, i)) ammo->color = white;
  }
  // Tested after the loop, so a bad index still clears the old highlight.
  if (index < 0 || index >= static_cast<int>(ButtonsSelectedIndicator.size())) return;
  const auto i = static_cast<std::size_t>(index);
  if (auto* indicator = At(ButtonsSelectedIndicator, i)) indicator->SetEnabled(true);
  if (auto* name = At(WeaponsNameTexts, i)) name->color = black;
  if (auto* ammo = At(NumberOfAmmoText, i)) ammo->color = black;
}

void WeaponSelectorButtonsMainMenu::SelectGivenButton(int index) {
  // Each button is a fifth of the way: index 0 gives 1, index 2 gives 0.6 and index 5 gives 0.
  if (WeaponsButtonScroller)
    WeaponsButtonScroller->SetValue(1.f - 0.2f * static_cast<float>(index));
  WeaponSelectorButtonPressed(index);
}

const engine::MethodTable* WeaponSelectorButtonsMainMenu::Methods() const {
  using W = WeaponSelectorButtonsMainMenu;
  static const engine::MethodTable table =
      engine::MethodTable()
          .Add("WeaponSelectorButtonPressed", &W::WeaponSelectorButtonPressed)
          .Add("SelectGivenButton", &W::SelectGivenButton);
  return &table;
}
