/*
 * Dresses a row of gun buttons: icons from the catalogue at start, locks hidden on each enable,
 * and padding, highlight and status labels whenever a gun category is shown. The three category
 * methods differ only in the values they hand to Showing, which passes the index on to
 * ShowUsingTextOfIndex. Parts of a button are found by child position, so the order of its
 * children must not change.
 */
#include "frontend/ArsenalScrollViewManager.h"

#include "core/Constants.h"
#include "core/CountryToLanguageMapper.h"
#include "core/NewGunsUnlockDetails.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/NewGunsArsenalPanelManager.h"
#include "match/GameModeManager.h"
#include "match/LevelDesigner.h"
#include "match/LevelDetailsForCampaign.h"

engine::Ref<ArsenalScrollViewManager> ArsenalScrollViewManager::Instance;

namespace {
// Registered during static initialisation, so the engine's reset of process statics also empties
// Instance.
const bool registered =
    engine::ProcessStatics::Register([] { ArsenalScrollViewManager::Instance = nullptr; });

// Null for an unbound button or one with too few children, so callers test the result and not the
// child count. i must be 0 or more.
engine::GameObject* ChildOf(const engine::Ref<engine::Button>& b, int i) {
  if (!b || i >= b->transform()->childCount()) return nullptr;
  return b->transform()->GetChild(i)->gameObject();
}
}  // namespace

ArsenalScrollViewManager* ArsenalScrollViewManager::GetInstance() {
  // Covers calls made before Start has set Instance; the result can still be null when the search
  // finds nothing.
  if (!Instance) Instance = engine::FindObjectOfType<ArsenalScrollViewManager>();
  return Instance.get();
}

void ArsenalScrollViewManager::Start() {
  Instance = this;
  const NewGunsUnlockDetails* catalogue = NewGunsUnlockDetails::GetInstance();
  if (!catalogue) return;
  // Button i stands for catalogue gun i. The loop ends with the shorter list, so surplus buttons
  // keep the icon they have.
  for (std::size_t i = 0; i < GunSelectButtons.size() && i < catalogue->AllGuns.size(); ++i) {
    engine::GameObject* icon = ChildOf(GunSelectButtons[i], 0);
    auto* image = icon ? icon->GetComponent<engine::Image>() : nullptr;
    if (image && catalogue->AllGuns[i].weaponSetting)
      image->sprite = catalogue->AllGuns[i].weaponSetting->weaponIcon;
  }
}

void ArsenalScrollViewManager::OnEnable() {
  // Every gun is owned: no lock shows.
  for (const auto& b : GunSelectButtons)
    if (engine::GameObject* lock = ChildOf(b, 3)) lock->SetActive(false);
}

void ArsenalScrollViewManager::Showing(int padding, int highlight, int index) {
  if (GunsSelectionLayout) GunsSelectionLayout->padding.left = padding;
  engine::Ref<engine::GameObject>* lights[] = {&PistolsSelectionButtonHighLight,
                                               &RifleSelectionButtonHighlight,
                                               &SniperSelectButtonHighlight};
  // Setting all three each time also switches off the highlight of the category shown before.
  for (int i = 0; i < 3; ++i)
    if (*lights[i]) (*lights[i])->SetActive(i == highlight);
  ShowUsingTextOfIndex(index);
}

void ArsenalScrollViewManager::PistolsShowing(int index) {
  Showing(PistolLeftPadding, 0, index);
}
void ArsenalScrollViewManager::RiflesShowing(int index) {
  Showing(0, 1, index);
}
void ArsenalScrollViewManager::SniperShowing(int index) {
  Showing(SniperLeftPadding, 2, index);
}

void ArsenalScrollViewManager::ShowUsingTextOfIndex(int index) {
  const NewGunsArsenalPanelManager* screen = NewGunsArsenalPanelManager::GetInstance();
  if (!screen || !screen->IsGunSelectionBeforeGamePlay) return;
  // The old labels go before the index is checked, so an index out of range leaves no status
  // showing.
  for (const auto& b : GunSelectButtons)
    if (engine::GameObject* status = ChildOf(b, 2)) status->SetActive(false);
  const int count = static_cast<int>(GunSelectButtons.size());
  auto label = [this](int i, const std::string& text, const glm::vec4& color) {
    engine::GameObject* status = ChildOf(GunSelectButtons[i], 2);
    if (!status) return;
    if (auto* t = status->GetComponent<engine::Text>()) {
      t->text = text;
      t->color = color;
    }
    status->SetActive(true);
  };
  if (index < 0 || index >= count) return;
  label(index, CountryToLanguageMapper::Localized("using"), {1.f, 1.f, 1.f, 1.f});
  const LevelDetailsForCampaign* level = LevelDesigner::CurrentLevelDetails.get();
  // The recommendation shows only when that gun stands further along the row than the one in use:
  // index 2 with recommendation 5 labels both, index 5 with recommendation 3 labels just the gun
  // in use. As index is at least 0 here, the comparison also rules out a negative recommendation.
  if (GameModeManager::GameMode == Constants::GameModeCampaign && level &&
      index < level->RecommendedGunIndex && level->RecommendedGunIndex < count)
    label(level->RecommendedGunIndex, CountryToLanguageMapper::Localized("RECOMMENDED"),
          {1.f, 0.92156863f, 0.015686275f, 1.f});
}

// Leaves the other buttons' labels and this label's colour as they are, unlike
// ShowUsingTextOfIndex.
void ArsenalScrollViewManager::ShowRecommendedGunInIndex(int index) {
  if (index < 0 || index >= static_cast<int>(GunSelectButtons.size())) return;
  engine::GameObject* status = ChildOf(GunSelectButtons[index], 2);
  if (!status) return;
  if (auto* t = status->GetComponent<engine::Text>()) t->text = "Recommended";
  status->SetActive(true);
}
