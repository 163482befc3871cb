/*
 * Builds the splash screen: the resolution setter first, then a canvas whose manager is given the
 * loading bar it needs.
 */
#include "scenes/SplashScene.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "frontend/SplashSceneManager.h"
#include "scenes/MenuUi.h"
#include "scenes/SceneServices.h"

void SplashScene::Build(engine::Scene&) {
  scenes::PlaceResolutionSetter();
  MenuUi ui;
  engine::GameObject* canvas = ui.Canvas("SplashCanvas");
  auto* splash = canvas->AddComponent<SplashSceneManager>();
  splash->LoadingSlider = ui.Bar(canvas->transform(), "LoadingSlider");
}
