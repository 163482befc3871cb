#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

class BurningTentController;
class FireModePositionManager;
namespace engine {
class Text;
class Transform;
}  // namespace engine

// The shelter-demolish mission: a tent and its guard at each spot of the chosen set, the
// pointer to the nearest standing tent, and the count of tents burnt down to the win.
class FireModeManager : public engine::Component {
 public:
  static constexpr float kRechooseEvery = 5.f;
  static constexpr float kGuardNarrationDelay = 1.5f;
  static constexpr float kGuardNarrationTime = 5.f;

  static engine::Ref<FireModeManager> Instance;
  static FireModeManager* GetInstance();

  engine::Ref<engine::GameObject> _player;
  engine::Ref<FireModePositionManager> _currentPosition;
  // Templates, copied under their parents once per tent spot.
  engine::Prefab TargetObject, Guard;
  engine::Ref<engine::Transform> TentsParent, GuardsParent;
  std::vector<engine::Ref<engine::GameObject>> TentsObjectsList;
  // Every tent made, by index (the list above loses the burnt ones).
  std::vector<engine::Ref<engine::GameObject>> _tentsMade;
  std::vector<engine::Ref<engine::GameObject>> _guardsMade;
  engine::Ref<engine::GameObject> _currentDistanceShowingTent;
  int _totalTents = 0;
  int TotalDestroyedTents = 0;
  float _distanceTime = 0.f;
  engine::Ref<engine::Text> GameType, AutoshootInfo;
  // The tents and guards stand: the per-frame pointer work may run.
  bool _setUp = false;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void TentGuardDied(int index);
  void TentDestroyed();
  void ShowAnotherTentsDistanceAndDirection(engine::GameObject* g);
  // The nearest tent of the list becomes the pointer's destination; ties keep the earlier.
  void ChooseNearestTent();

 private:
  engine::Coroutine SetUp();
  engine::Coroutine GuardNarration();
  void PlaceTentsAndGuards();
};
