/*
 * Decides where the game goes after a campaign level. The first request records the unlock and
 * opens the panel; later ones go straight to the skin scene. Both choices end in Leave, which
 * removes the GameComponentsDoNotDestroy object and loads the next scene. FourVs4JustUnlocked is
 * static so that the choice outlives the scene change.
 */
#include "frontend/FourVsFourUnlockedPanel.h"

#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/storage/Prefs.h"
#include "match/GameComponentsDoNotDestroy.h"
#include "match/ResolutionSetter.h"

engine::Ref<FourVsFourUnlockedPanel> FourVsFourUnlockedPanel::Instance;
bool FourVsFourUnlockedPanel::FourVs4JustUnlocked = false;

namespace {
const bool registered = engine::ProcessStatics::Register([] {
  FourVsFourUnlockedPanel::Instance = nullptr;
  FourVsFourUnlockedPanel::FourVs4JustUnlocked = false;
});
}

FourVsFourUnlockedPanel* FourVsFourUnlockedPanel::GetInstance() {
  if (!Instance) Instance = engine::FindObjectOfType<FourVsFourUnlockedPanel>();
  return Instance.get();
}

void FourVsFourUnlockedPanel::Start() {
  Instance = this;
  _fourVs4Unlocked = engine::Prefs::GetInt(kUnlockedKey, 0) == 1;
}

void FourVsFourUnlockedPanel::OnDestroy() {
  // The comparison keeps an old panel from clearing the reference after a newer one has taken it
  // in Start.
  if (Instance.get() == this) Instance = nullptr;
}

void FourVsFourUnlockedPanel::ShowFourVsFourPanel() {
  // Read again: the panel may be asked before it has started.
  if (_fourVs4Unlocked || engine::Prefs::GetInt(kUnlockedKey, 0) == 1) {
    ContinueCampaignMode();
    return;
  }
  // The record is saved before the panel opens, so quitting while it is visible still counts as
  // having shown it.
  _fourVs4Unlocked = true;
  engine::Prefs::SetInt(kUnlockedKey, 1);
  engine::Prefs::Save();
  if (Fourvs4panel) Fourvs4panel->SetActive(true);
}

void FourVsFourUnlockedPanel::Play4Vs4() {
  if (_leaving) return;
  FourVs4JustUnlocked = true;
  Leave(Constants::GameStarterScene);
}

void FourVsFourUnlockedPanel::ContinueCampaignMode() {
  if (_leaving) return;
  // An earlier Play4Vs4 in the same run may have left this true.
  FourVs4JustUnlocked = false;
  Leave(Constants::SkinUnlockScene);
}

void FourVsFourUnlockedPanel::Leave(std::string_view scene) {
  // Set before anything else, so a further press during the scene change returns early.
  _leaving = true;
  if (Fourvs4panel) Fourvs4panel->SetActive(false);
  if (auto* root = GameComponentsDoNotDestroy::GetInstance()) engine::Destroy(root->gameObject());
  engine::SceneManager::LoadScene(scene);
  // The menus are drawn at the device's own size again.
  if (auto* resolution = ResolutionSetter::GetInstance()) resolution->GamePlayFinished();
}

const engine::MethodTable* FourVsFourUnlockedPanel::Methods() const {
  using F = FourVsFourUnlockedPanel;
  static const engine::MethodTable table =
      engine::MethodTable()
          .Add("ShowFourVsFourPanel", &F::ShowFourVsFourPanel)
          .Add("Play4Vs4", &F::Play4Vs4)
          .Add("ContinueCampaignMode", &F::ContinueCampaignMode);
  return &table;
}
