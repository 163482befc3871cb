#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace engine {
class Slider;
}

// The splash scene: a loading bar while the main menu loads in the background.
class SplashSceneManager : public engine::Component {
 public:
  engine::Ref<engine::Slider> LoadingSlider;
  std::optional<engine::AsyncOperation> _loadSceneOperation;
  std::string target;
  bool warmupOnStart = true;

  void Start() override;
  void WarmupShaderVariantCollection() {}

 private:
  engine::Coroutine LoadMainMenu();
};
