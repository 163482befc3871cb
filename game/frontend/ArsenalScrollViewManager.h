#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class HorizontalLayoutGroup;
}  // namespace engine

// The arsenal's row of gun buttons, one per catalogue gun. Each button's children: 0 the gun's
// icon, 2 a status label, 3 a lock picture.
class ArsenalScrollViewManager : public engine::Component {
 public:
  static engine::Ref<ArsenalScrollViewManager> Instance;
  static ArsenalScrollViewManager* GetInstance();

  std::vector<engine::Ref<engine::Button>> GunSelectButtons;
  engine::Ref<engine::HorizontalLayoutGroup> GunsSelectionLayout;
  int PistolLeftPadding = 0, SniperLeftPadding = 0;
  engine::Ref<engine::GameObject> PistolsSelectionButtonHighLight, RifleSelectionButtonHighlight,
      SniperSelectButtonHighlight;

  void Start() override;
  void OnEnable() override;
  void PistolsShowing(int index);
  void RiflesShowing(int index);
  void SniperShowing(int index);
  void ShowUsingTextOfIndex(int index);
  void ShowRecommendedGunInIndex(int index);

 private:
  void Showing(int padding, int highlight, int index);
};
