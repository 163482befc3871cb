#pragma once

#include <string_view>

// The build list: every scene of the game under its own name, at its index. Indices follow the
// order of registration: 0 the splash scene, 1 "Main_MainMenu_Plix", 2 "GameStarter",
// 3 "GameComponents", 4 "SkinUnlock", then the ten map scenes.
class BuildList {
 public:
  static constexpr std::string_view SplashScene = "Splash";
  static constexpr int kMapScenesFrom = 5;
  static constexpr int kSceneCount = 15;

  // Clears the engine's build list and registers every scene.
  static void Register();
};
