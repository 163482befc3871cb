#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine
class SourceAndDestinationCoordinates;

// The game mode, the two teams, the bots' respawn and the freeze at the end of a match.
class GameModeManager : public engine::Component {
 public:
  static std::string GameMode;
  static bool IsUsingHelmet;
  static bool IsUsingKelvar;
  static bool IsSniperMode;
  static engine::Ref<GameModeManager> Instance;
  static GameModeManager* GetInstance();

  engine::Prefab Soldier;
  std::vector<engine::Ref<engine::GameObject>> OpponentsTeam;
  std::vector<engine::Ref<engine::GameObject>> PlayersTeam;
  std::shared_ptr<engine::Material> EnemyMaterial, PlayersMaterials;
  std::shared_ptr<engine::Material> GreenMaterial, RedMaterial;
  std::vector<engine::Ref<SourceAndDestinationCoordinates>> SourcesAndDestinationsMapPart1;
  std::vector<engine::Ref<SourceAndDestinationCoordinates>> SourcesAndDestinationsMapPart2;
  engine::Ref<engine::GameObject> Player;
  int NameIndex = 0;

  void Start() override;
  // A dead bot lies 3.5 s, is hidden 5 s, then comes back.
  void RevivePlayer(engine::GameObject* thisSoldier);
  void GameFinished();

 private:
  engine::Coroutine Revive(engine::Ref<engine::GameObject> soldier);
  engine::Coroutine HideSoldiersAfterCampaign();
};
