#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/presentation/Light.h"

// The arsenal's carousel of panels; the first three are the Scar, AR15 and sniper panels.
class ArsenalPanelShowNextGun : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> GunsPanels;
  int _currentPanel = 0;
  engine::Ref<engine::Light> ThisPanelsDirectionalLight;

  void OnEnable() override;
  // +1 next, -1 previous, wrapping at both ends.
  void ShowNextGun(int val);

  const engine::MethodTable* Methods() const override;

 private:
  engine::Coroutine OpenOnGunInUse();
  void Open(int panel);
};
