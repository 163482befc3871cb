#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "combat/WeaponSettingSO.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Slider;
}  // namespace engine

// The "GameStarter" scene's start-up: the stored fire rates, the ledger reload a moment after
// the scene opens, and the player's returns, counted once per run.
class GamePlayStarterTorvik : public engine::Component {
 public:
  static constexpr float kLedgerReloadDelay = 0.3f;
  static constexpr std::string_view _totalReturnCounts = "PlayersReturnCount";
  static bool _trackedThisGame;

  engine::Ref<engine::GameObject> LoadingPanel;
  engine::Ref<engine::Slider> LoadingSlider;
  std::optional<engine::AsyncOperation> LoadSceneOperation;
  std::shared_ptr<Ostrel::WeaponSettingSO> ScarSettings, AR15Settings, SniperSettings;

  void Start() override;
  void FourVsFourPressed();
  void SingleModePressed();
  void StartScene();

  const engine::MethodTable* Methods() const override;

 private:
  engine::Coroutine ReloadLedger();
  engine::Coroutine TrackReturns();
  engine::Coroutine DriveLoadingBar();
};
