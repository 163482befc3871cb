#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"

// Announces, once, that team matches are open after a campaign level, then leads to a team
// match or on to the skin offer.
class FourVsFourUnlockedPanel : public engine::Component {
 public:
  // 1 once the panel has been asked to show; 0 (locked) until then.
  static constexpr std::string_view kUnlockedKey = "Fourvs4modeunlocked";

  static engine::Ref<FourVsFourUnlockedPanel> Instance;
  static FourVsFourUnlockedPanel* GetInstance();
  // Team matches were just unlocked: the pre-match scene opens on the team-match map panel.
  static bool FourVs4JustUnlocked;

  engine::Ref<engine::GameObject> Fourvs4panel;
  bool _fourVs4Unlocked = false;

  void Start() override;
  void OnDestroy() override;

  void ShowFourVsFourPanel();
  // Each leaves the match once; a second press does nothing.
  void Play4Vs4();
  void ContinueCampaignMode();

  const engine::MethodTable* Methods() const override;

 private:
  void Leave(std::string_view scene);
  bool _leaving = false;
};
