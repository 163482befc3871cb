#pragma once

#include <string>

#include "support/EngineFixture.h"

namespace testing_support {

// The front end's scenes as the build list holds them: the splash (0), the main menu (1),
// "GameStarter", and an empty "GameComponents" that counts its loads.
class FrontEndScenes : public EngineFixture {
 protected:
  void SetUp() override;
  // Registers the scenes again (after a simulated restart).
  void RegisterScenes();
  // Loads the main menu and runs frames until the saved profile is loaded.
  void OpenMainMenu();
  // From wherever the game is, loads "GameStarter" and runs its first frame.
  void OpenGameStarter();
  // Presses a shown button by object name and runs one frame; false when no press landed.
  bool Press(const std::string& name);
  // The active object of that name in any loaded scene, else null.
  static engine::GameObject* Find(const std::string& name);
  static bool Shown(const std::string& name);
  std::string ActiveScene() const;

  int gameComponentsLoads = 0;
};

}  // namespace testing_support
