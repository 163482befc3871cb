#pragma once

#include <memory>
#include <vector>

#include "core/LevelInfo.h"
#include "core/PersonalInfoMainMenu.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

// Loads the saved profile each time the main menu starts and tells the menu when it is ready.
class PlayerManagerMainMenu : public engine::Component {
 public:
  static engine::Ref<PlayerManagerMainMenu> _instance;
  static PlayerManagerMainMenu* GetInstance();

  bool IsLoaded = false;
  // The player-data singleton's live objects, taken at load.
  std::shared_ptr<PersonalInfoMainMenu> PlayerSavedInfo;
  std::shared_ptr<std::vector<LevelInfo>> LevelInfos;

  void Start() override;
};
