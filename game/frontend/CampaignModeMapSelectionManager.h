#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Scrollbar;
class Transform;
}  // namespace engine
class CampaignModeEpisodeButtonsCreator;

// The map panel of both game modes: a team match goes on to the connection gate, the campaign
// opens the map's chapter panel.
class CampaignModeMapSelectionManager : public engine::Component {
 public:
  static engine::Ref<CampaignModeMapSelectionManager> Instance;
  static CampaignModeMapSelectionManager* GetInstance();

  // The chapter panels: industrial, dirt, winter, science fiction.
  engine::Ref<engine::GameObject> Map1ButtonsPanel, Map2ButtonsPanel, Map3ButtonsPanel,
      Map4ButtonsPanel;
  engine::Ref<engine::Scrollbar> MapSelectionScrollBar;
  engine::Ref<engine::Button> NextButton;
  engine::Ref<engine::GameObject> InternetConnectionCheckerPanel, WeatherSelectionPanel,
      LoadingPanel;
  std::vector<engine::Ref<engine::Animator>> ImageChangerAnimations;
  engine::Ref<engine::GameObject> LevelModeWeaponSelectionPanel, ModeSelectionPanel,
      MapUnlockedParticle;
  std::vector<engine::Ref<CampaignModeEpisodeButtonsCreator>> EpisodeButtonsCreators;
  engine::Ref<engine::Transform> WInterMapTransform, ScifiMapTransform;
  int LevelCompletedInLastGame = 0;

  void OnEnable() override;
  void Update() override;

  // Map numbers: 1 industrial, 3 dirt, 4 winter, 5 science fiction.
  void EpisodesPanelPressed(int num);
  // The connection gate passed.
  void InternetConnected();
  void NextButtonPressed();
  void BackButtonPressed();

  const engine::MethodTable* Methods() const override;

 private:
  engine::Coroutine MoveScrollBar(float value);
  engine::Coroutine AnimateMapPictures();
};
