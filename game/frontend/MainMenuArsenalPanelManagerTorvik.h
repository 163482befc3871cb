#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include "combat/WeaponSettingSO.h"
#include "engine/core/Component.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"

#include "engine/presentation/Light.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The three-gun arsenal's frame: gun tabs, the wallet counters and the guns' stored fire rates.
class MainMenuArsenalPanelManagerTorvik : public engine::Component {
 public:
  static constexpr float kTabPixelsPerUnit = 25.f;

  static engine::Ref<MainMenuArsenalPanelManagerTorvik> Instance;
  static MainMenuArsenalPanelManagerTorvik* GetInstance();

  std::vector<engine::Ref<engine::Image>> GunSelectionButtonsImage;
  // The drag-to-rotate components of the three gun models.
  std::vector<engine::Ref<engine::Component>> GunRotators;
  std::string GunSelectionButtonsSprite;
  engine::Ref<engine::Light> DirectionalLight;
  std::shared_ptr<Ostrel::WeaponSettingSO> ScarSettings, AR15Settings, SniperSettings;
  engine::Ref<engine::Text> ScarNameText, Ar15NameText, SniperNameText;
  glm::vec4 BlackColor{0.f, 0.f, 0.f, 1.f}, WhiteColor{1.f, 1.f, 1.f, 1.f};
  engine::Ref<engine::Text> CashText, GoldText;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  // Tab 0 Scar, 1 AR15, 2 sniper; another number only sets the light.
  void ShowGunPanel(int GunNum);
  void BackButtonPressed();
  // Each gun's fire rate in seconds from its stored hundredths.
  void SetFireRatesOfAllGuns();

  const engine::MethodTable* Methods() const override;
};
