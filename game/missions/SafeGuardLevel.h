#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class SafeGuardPositionsManager;
class SourceAndDestinationCoordinates;
namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// The safeguard mission: sets the base up, hands out the attackers' routes, keeps the user's
// revival spot and runs the sit button. No clock: the level ends on the kill goal or the user's
// last life.
class SafeGuardLevel : public engine::Component {
 public:
  // Before the clock, which it switches off before that starts.
  static constexpr int kExecutionOrder = -10;
  static constexpr float kStandUpSeconds = 0.7f;
  static constexpr const char* kSitState = "Base Layer.SitForReload";
  static constexpr const char* kStandState = "Base Layer.StandAfterReload";

  static engine::Ref<SafeGuardLevel> Instance;
  static SafeGuardLevel* GetInstance();

  // Where the user stands at the start and after a respawn.
  engine::Ref<engine::GameObject> InitialPlayersPosition;
  // Child 0 of its object is the pulsing hint; the object carries an animator.
  engine::Ref<engine::Button> SitButton;
  std::string SitButtonSprite = "SitButton", StandButtonSprite = "StandButton";
  engine::Ref<engine::GameObject> JumpButton, SmallShootButton;
  engine::Ref<engine::GameObject> _userPlayer;
  std::vector<engine::Ref<engine::GameObject>> ObjectsToSetFalse;
  engine::Ref<engine::Text> GameType, AutoshootInfo;
  engine::Ref<SafeGuardPositionsManager> _currentPositionManager;
  std::vector<engine::Ref<SourceAndDestinationCoordinates>> _sourcesAndDestinations;
  int i = 0;

  void Start() override;
  // Seated -> stands up; standing -> sits. A press (false) makes the button pulse while seated.
  void Sit(bool autosit);
  void SitPressed() { Sit(false); }
  // The next attacker's route, cyclically from route 1; null (logged) when the set has none.
  SourceAndDestinationCoordinates* GetNextCoordinateForEnemy();

  const engine::MethodTable* Methods() const override;

 private:
  engine::Coroutine StandUpAfter(float seconds);
  void SetSitButtonLook(bool seated, bool pulse);
  engine::CoroutineHandle _standUp;
};
