#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

class ShowOpponentsDirection;
class SniperLevelPositionsManager;
class SourceAndDestinationCoordinates;
namespace engine {
class Text;
class Transform;
}  // namespace engine

// The sniper mission: places the user and the target bots, and counts the kills to the win.
class SniperLevelManager : public engine::Component {
 public:
  static constexpr int kBots = 4;
  static constexpr int kFirstBloodVoice = 17;

  static engine::Ref<SniperLevelManager> Instance;
  static SniperLevelManager* GetInstance();

  engine::Ref<engine::GameObject> PlayerObject;
  engine::Ref<engine::Transform> _playersTransform;
  engine::Ref<SniperLevelPositionsManager> _currentPosition;
  int _positionIndex = 0;
  // Bot1 is in the scene; the other three are made from the same template at start-up.
  engine::Ref<engine::GameObject> Bot1, Bot2, Bot3, Bot4;
  engine::Prefab BotTemplate;
  std::vector<engine::Ref<engine::GameObject>> AllBots;
  int _totalEnemies = 0;
  int _totalKilled = 0;
  engine::Ref<ShowOpponentsDirection> DirectionInMiniMap;
  std::vector<engine::Ref<engine::GameObject>> ObjectsToSetFalseForThisMode;
  engine::Ref<engine::Text> PlayersKills;
  bool _levelCompleted = false;

  void Start() override;
  void NewEnemyKilled();
  // The next route, cyclically from route 1; null when the set has none.
  SourceAndDestinationCoordinates* GetNextBotsPosition();

 private:
  engine::Coroutine PlaceUser();
  engine::Coroutine HideUnusedObjects();
  void ShowKills();
};
