/*
 * Shows one panel of a carousel at a time. OnEnable hides them all and leaves a coroutine to open
 * the one for the gun in use; ShowNextGun moves on from there. Both paths end in Open, which keeps
 * _currentPanel and the light in step.
 */
#include "frontend/ArsenalPanelShowNextGun.h"

#include "core/RemoteValueFetch.h"

void ArsenalPanelShowNextGun::OnEnable() {
  for (const auto& panel : GunsPanels)
    if (panel) panel->SetActive(false);
  StartCoroutine(OpenOnGunInUse());
}

engine::Coroutine ArsenalPanelShowNextGun::OpenOnGunInUse() {
  co_await engine::WaitForEndOfFrame{};
  const int gun = RemoteValueFetch::DefaultGunIndex;
  // An id other than 13 or 14 opens panel 0.
  Open(gun == 14 ? 2 : gun == 13 ? 1 : 0);
}

void ArsenalPanelShowNextGun::Open(int panel) {
  const int count = static_cast<int>(GunsPanels.size());
  if (count == 0) return;
  if (_currentPanel >= 0 && _currentPanel < count &&
      GunsPanels[static_cast<std::size_t>(_currentPanel)])
    GunsPanels[static_cast<std::size_t>(_currentPanel)]->SetActive(false);
  // With three panels, -1 becomes 2 and 3 becomes 0; a larger overshoot lands on the same ends.
  if (panel < 0) panel = count - 1;
  if (panel >= count) panel = 0;
  _currentPanel = panel;
  if (const auto& shown = GunsPanels[static_cast<std::size_t>(panel)]) shown->SetActive(true);
  if (ThisPanelsDirectionalLight)
    ThisPanelsDirectionalLight->intensity = panel == 0 ? 0.75f : panel == 1 ? 0.3f : 1.f;
}

void ArsenalPanelShowNextGun::ShowNextGun(int val) {
  Open(_currentPanel + val);
}

const engine::MethodTable* ArsenalPanelShowNextGun::Methods() const {
  static const engine::MethodTable table =
      engine::MethodTable().Add("ShowNextGun", &ArsenalPanelShowNextGun::ShowNextGun);
  return &table;
}
