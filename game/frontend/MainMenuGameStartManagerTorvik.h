/*
 * Declares a component with two button handlers that take no arguments and are offered by name
 * through Methods, plus one shared reference that Start sets and GetInstance fills on demand.
 */
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"

namespace engine {
// Forward declarations keep the slider and object headers out of this one; the .cpp must include
// them before using their members.
class GameObject;
class Slider;
}  // namespace engine

// The main menu's mode entry: the campaign and team-match buttons into "GameStarter".
class MainMenuGameStartManagerTorvik : public engine::Component {
 public:
  static engine::Ref<MainMenuGameStartManagerTorvik> Instance;
  static MainMenuGameStartManagerTorvik* GetInstance();

  std::optional<engine::AsyncOperation> LoadSceneOperation;
  engine::Ref<engine::Slider> LoadingSlider;
  engine::Ref<engine::GameObject> LoadingGamePanel, FourVs4NotUnlocked,
      FourVsFourInternetNeededPanel;

  void Start() override;
  void CampaignModePressed();
  void FourVsFourPressed();

  const engine::MethodTable* Methods() const override;
};
