/*
 * Fills the loading bar with a coroutine: ten frames of counting, then the background load of the
 * main menu, whose progress takes over once the bar shows 30.
 */
#include "frontend/SplashSceneManager.h"

#include "engine/core/Scene.h"
#include "engine/ui/Slider.h"

void SplashSceneManager::Start() {
  StartCoroutine(LoadMainMenu());
}

engine::Coroutine SplashSceneManager::LoadMainMenu() {
  auto show = [this](float v) {
    if (LoadingSlider) LoadingSlider->SetValue(v);
  };
  int i = 0;
  while (i < 10) {
    ++i;
    show(static_cast<float>(i));
    co_await engine::NextFrame{};
  }
  // The main menu is build index 1.
  _loadSceneOperation = engine::SceneManager::LoadSceneAsync(1);
  while (i < 100) {
    const float shown = LoadingSlider ? LoadingSlider->value() : static_cast<float>(i);
    if (shown < 30.f) {
      ++i;
      show(static_cast<float>(i));
    } else {
      const float progress = _loadSceneOperation->progress() * 100.f;
      // Progress below 30 keeps the count on show: 0.2 leaves the bar at i, 0.5 moves it to 50.
      show(progress < 30.f ? static_cast<float>(i) : progress);
    }
    co_await engine::NextFrame{};
  }
}
