#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// The purchase panel at the start of a match: grenades for cash, a helmet and body armour for
// gold; closing it releases the match's start gate.
class PurchaseBeforeGameplayManager : public engine::Component {
 public:
  static constexpr int kFullGrenades = 5;

  int GrenadePrice = 0;  // cash
  int KelvarPrice = 0;   // gold
  int HelmetPrice = 0;   // gold
  engine::Ref<engine::Button> HelmetBuyButton, KelvarBuyButton, GrenadeBuyButton;
  engine::Ref<engine::Text> NumberOfGrenadesText, GrenadePriceText, KelvarPriceText,
      HelmetPriceText, NumberOfHelmetText, NumberOfKelvarText, GrenadeFullText;
  int _totalGrenades = 0;
  engine::Ref<engine::GameObject> BlackScreenFader;

  void Awake() override;
  void Start() override;

  void BuyHelmetPressed();
  void BuyKelvarPressed();
  void BuyGrenadePressed();
  void CloseButtonPressed();

  const engine::MethodTable* Methods() const override;

 private:
  void Refresh();
  // Half the user's main health onto the armour; false when there is no user to wear it.
  static bool ArmourTheUser();
};
