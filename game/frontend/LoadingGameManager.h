#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
class GameObject;
class Slider;
class Text;
}  // namespace engine

// The one road from the pre-match screens into a match: the loading panel and its bar while
// "GameComponents" loads in the background.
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
  std::optional<engine::AsyncOperation> LoadSceneOperation;

  // Only the first call counts: a second one would start a second load. A map part outside
  // 1 to 5 is logged and refused before anything on screen changes.
  void SceneLoading();
  bool isLoading() const { return _loadingStarted; }

  const engine::MethodTable* Methods() const override;

 private:
  engine::Coroutine StartLoadingScene();
  bool _loadingStarted = false;
};
