#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

// The main menu's home shell. Only what the saved-state classes call so far; the refresh and
// the music volume come with the home screen.
class MainSceneManagerMainMenu : public engine::Component {
 public:
  static engine::Ref<MainSceneManagerMainMenu> _instance;
  static MainSceneManagerMainMenu* GetInstance();

  engine::Ref<engine::Text> CashText;
  engine::Ref<engine::Text> GoldText;

  engine::Coroutine LoadPlayerInfo();
  void UpdateVolume() {}
  void SetPlayerProfilePictureMainWindow() {}
};
