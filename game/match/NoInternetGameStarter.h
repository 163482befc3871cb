#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}
class CampaignModeMapSelectionManager;

// The network gate between a map choice and the rest of the pre-match flow. Campaign levels
// never need a network; a team match does unless the remote setting says otherwise.
class NoInternetGameStarter : public engine::Component {
 public:
  engine::Ref<engine::GameObject> NoInternetPanel, LoadingPanel, OkayButton;
  engine::Ref<CampaignModeMapSelectionManager> MapSelector;
  engine::Ref<CampaignModeMapSelectionManager> MapSelector2;

  void OnEnable() override;
};
