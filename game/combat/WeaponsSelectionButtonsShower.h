#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// Shows the gun buttons of the match: the level's gun in a campaign level, the three kinds in a
// team match.
class WeaponsSelectionButtonsShower : public engine::Component {
 public:
  static engine::Ref<WeaponsSelectionButtonsShower> Instance;
  static WeaponsSelectionButtonsShower* GetInstance();

  engine::Ref<engine::GameObject> RifleButton, Ar15Button, SniperButton, FlameThrowerButton,
      PistolButton;
  std::vector<engine::Ref<engine::GameObject>> ButtonsList;

  void Start() override;
};
