/*
 * Drives the front end's menus the way a player would: load a scene, press buttons by name, look
 * at what is shown. Loads and presses are followed by a frame so their effects are in place when
 * the helper returns. The game scene is replaced by an empty builder that counts its loads, so a
 * test can tell that a match was entered without building one.
 */
#include "support/FrontEndScenes.h"

#include "core/Constants.h"
#include "core/PlayerManagerMainMenu.h"
#include "engine/ui/UiDriver.h"
#include "scenes/GameStarterScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/SplashScene.h"

namespace testing_support {

void FrontEndScenes::SetUp() {
  EngineFixture::SetUp();
  RegisterScenes();
}

void FrontEndScenes::RegisterScenes() {
  using engine::SceneManager;
  // Emptied first because the order of registration gives the scenes their indices; the splash
  // must come first and the main menu second.
  SceneManager::ClearBuildList();
  SceneManager::RegisterScene("Splash", SplashScene::Build);
  SceneManager::RegisterScene(std::string(Constants::MainMenuScene), MainMenuScene::Build);
  SceneManager::RegisterScene(std::string(Constants::GameStarterScene), GameStarterScene::Build);
  SceneManager::RegisterScene(std::string(Constants::GameComponentsScene),
                              [this](engine::Scene&) { ++gameComponentsLoads; });
}

void FrontEndScenes::OpenMainMenu() {
  engine::SceneManager::LoadScene(Constants::MainMenuScene);
  RunFrames(1);
  RunUntil(
      [] {
        auto* p = PlayerManagerMainMenu::GetInstance();
        return p && p->IsLoaded;
      },
      5.f);
  // One more frame lets the other menu objects react to the loaded profile.
  RunFrames(1);
}

void FrontEndScenes::OpenGameStarter() {
  engine::SceneManager::LoadScene(Constants::GameStarterScene);
  RunFrames(1);
}

bool FrontEndScenes::Press(const std::string& name) {
  // The result is kept and the frame runs either way, so a missed press takes the same time as one
  // that landed.
  const bool pressed = engine::UiDriver::Press(name);
  RunFrames(1);
  return pressed;
}

engine::GameObject* FrontEndScenes::Find(const std::string& name) {
  for (engine::Scene* s : engine::Runtime::Get().scenesInSearchOrder())
    for (const auto& g : s->objects())
      if (g->name() == name && !g->IsDestroying()) return g.get();
  return nullptr;
}

bool FrontEndScenes::Shown(const std::string& name) {
  for (engine::Scene* s : engine::Runtime::Get().scenesInSearchOrder())
    for (const auto& g : s->objects())
      if (g->name() == name && g->activeInHierarchy() && !g->IsDestroying()) return true;
  return false;
}

std::string FrontEndScenes::ActiveScene() const {
  engine::Scene* s = engine::SceneManager::GetActiveScene();
  return s ? s->name() : std::string();
}

}  // namespace testing_support
