/*
 * Turns a gun's stats into texts out of 100. Impact and range are measured against the catalogue's
 * maximums, while handling and accuracy are derived from the weapon index alone.
 */
#include "frontend/GunsDetailDisplay.h"

#include "core/GunsDetailsArsenalPanel.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "frontend/NewGunsArsenalPanelManager.h"

engine::Ref<GunsDetailDisplay> GunsDetailDisplay::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { GunsDetailDisplay::Instance = nullptr; });
}

GunsDetailDisplay* GunsDetailDisplay::GetInstance() {
  if (!Instance) Instance = engine::FindObjectOfType<GunsDetailDisplay>();
  return Instance.get();
}

int GunsDetailDisplay::Rating(float value, float maximum) {
  // Written as a negation so that a NaN maximum also gives 0.
  if (!(maximum > 0.f)) return 0;
  // The cast drops the fraction: 2 of 3 gives 66.
  return static_cast<int>(value / maximum * 100.f);
}

void GunsDetailDisplay::ShowNewGunsDetails(const GunsDetailsArsenalPanel& gunsDetail) {
  // Without weapon settings the index counts as 0, which gives handling 100 and accuracy 65, and
  // the name label keeps its text.
  const int index = gunsDetail.WeaponsSetting ? gunsDetail.WeaponsSetting->WeaponIndex : 0;
  if (ImpactText)
    ImpactText->text = OutOf100(Rating(static_cast<float>(gunsDetail.ImpactValue),
                                       static_cast<float>(NewGunsArsenalPanelManager::MaxImpact)));
  if (RangeText)
    RangeText->text = OutOf100(
        Rating(static_cast<float>(gunsDetail.RangeValue), NewGunsArsenalPanelManager::MaxRange));
  // Each index step takes 2 from handling and adds 2 to accuracy: index 5 gives 90 and 75.
  if (HandlingText) HandlingText->text = OutOf100(100 - static_cast<int>(2.f * index));
  if (AccuracyText) AccuracyText->text = OutOf100(static_cast<int>(2.f * index) + 65);
  if (GunsName && gunsDetail.WeaponsSetting) GunsName->text = gunsDetail.WeaponsSetting->weaponName;
}
