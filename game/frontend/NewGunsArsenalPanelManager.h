#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Image;
class ScrollRect;
class Text;
}  // namespace engine
class ArsenalScrollViewManager;
class GunsDetailsArsenalPanel;

// The gun arsenal screen, in the main menu and before a match: one gun on display with its
// ratings, the guns split by kind.
class NewGunsArsenalPanelManager : public engine::Component {
 public:
  static engine::Ref<NewGunsArsenalPanelManager> Instance;
  static NewGunsArsenalPanelManager* GetInstance();
  // The largest ratings of the run's catalogue; they only grow.
  static int MaxImpact;
  static float MaxHandling, MaxAccuracy, MaxRange;

  // Each gun object carries its GunsDetailsArsenalPanel.
  std::vector<engine::Ref<engine::GameObject>> AllGuns;
  std::vector<engine::Ref<engine::GameObject>> Pistols, Rifles, Snipers;
  int _currentGunIndex = 0;
  std::vector<engine::Ref<engine::Button>> PistolSelectionButtons, RiflesSelectionButtons,
      SniperSelectionButtons;
  int MaxPistolUnlocked = 0, MaxRifleUnlocked = 0, MaxSniperUnlocked = 0;
  engine::Ref<engine::GameObject> ArsenalPanel;
  engine::Ref<engine::ScrollRect> GunsSelectionScrollBar;
  engine::Ref<engine::GameObject> BuyButton, OwnText, PriceDetail, BuyConfirmationPanel, UseButton;
  engine::Ref<engine::Text> PriceText;
  engine::Ref<engine::GameObject> BuyButtonCashImage, BuyButtonsGoldImage;
  engine::Ref<ArsenalScrollViewManager> ScrollerManager;
  engine::Ref<engine::GameObject> InterCheckerPanelBeforeGameStart;
  bool IsGunSelectionBeforeGamePlay = false;

  void Awake() override;
  void Start() override;

  // An index outside AllGuns changes nothing.
  void ShowGunByIndex(int index);
  void ShowGunByIndex(int index, bool changeScrollValue);
  void PistolCategoriePressed();
  void RifleCategoriePressed();
  void SniperCategoriePressed();
  void UseButtonPressed();
  void BackButtonPressed();
  void CheckAndShowWarningPanel();
  int GetCurrentGunIndex() const { return _currentGunIndex; }

  // The gun row's scroll position for `index` of `count` guns: 0 at the left end, 1 at the right.
  static float ScrollValueFor(int index, int count);

  const engine::MethodTable* Methods() const override;

 private:
  GunsDetailsArsenalPanel* DetailsAt(int index) const;
  void PressCategory(int kind);
};
