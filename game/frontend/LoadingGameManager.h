#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
class GameObject;
class Slider;
class Text;
}  // namespace engine

// The road from the pre-match screens into a match (its loading is built with the front end).
class LoadingGameManager : public engine::Component {
 public:
  static engine::Ref<LoadingGameManager> Instance;
  static LoadingGameManager* GetInstance();

  engine::Ref<engine::Slider> LoadingSlider;
  engine::Ref<engine::GameObject> LoadingPanel;
  engine::Ref<engine::GameObject> LevelsPanel;
  engine::Ref<engine::Camera> MainCamera;
  engine::Ref<engine::Camera> GunUpgradeCamera;
  engine::Ref<engine::GameObject> MapSelectionPanle;
  engine::Ref<engine::Text> TipsMessage;

  void OnDestroy() override;
  void SceneLoading();
};
