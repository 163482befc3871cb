#pragma once

#include "engine/core/Component.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

// The prompt to install a newer version of the game.
class UpdateAppManager : public engine::Component {
 public:
  static engine::Ref<UpdateAppManager> Instance;
  static UpdateAppManager* GetInstance();

  engine::Ref<engine::GameObject> UpdatePanel;
  engine::Ref<engine::GameObject> UpdatePanelCloseButton;

  void Awake() override;
  // A compulsory update cannot be closed.
  void ShowUpdatePanel(bool UpdateCompulsary);
  // The game's page in the platform's store.
  void GoToPlayStore();

  const engine::MethodTable* Methods() const override;
};
