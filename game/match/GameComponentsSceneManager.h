#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Slider;
}  // namespace engine

// The "GameComponents" scene: loads the map scene of the chosen map part, weather and (in the
// campaign) night while a loading bar runs.
class GameComponentsSceneManager : public engine::Component {
 public:
  engine::Ref<engine::GameObject> GameComponents;
  engine::Ref<engine::Slider> LoadingSlider;
  engine::Ref<engine::GameObject> LoadingPanel;
  engine::AsyncOperation LoadSceneOperation;
  engine::Ref<engine::GameObject> LevelDesignerObject;

  void Start() override;
  // Loads the map scene of LevelDesigner::CurrentLevelDetails.
  void StartCampaignModeGame();

  // The map scene for a map part (1 to 5) and the weather flags; empty for any other part.
  static std::string_view TeamMatchScene(int mapPart, bool rainOrSnow);
  bool HasLoadStarted() const { return _loadStarted; }

 private:
  void LoadMap(std::string_view scene);
  engine::Coroutine LoadingBar();
  bool _loadStarted = false;
};
