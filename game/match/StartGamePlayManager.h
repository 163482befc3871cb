#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace engine {
class AudioClip;
class GameObject;
}  // namespace engine

// Turns a loaded map into a running match: the mode's difficulty and start events, the start
// gates (the campaign's story panel, the purchase panel), the user shown and reloaded, play and
// the clock started through the HUD, then the soldiers spawned one by one, 0.1 s apart.
class StartGamePlayManager : public engine::Component {
 public:
  // Starts before the level manager, which shows the level the start-up sets.
  static constexpr int kExecutionOrder = -10;
  static constexpr float kSpawnGap = 0.1f;
  static constexpr std::string_view MatchesStartedPrefs = "totalgamesforfeatures";
  static constexpr int kTeamMates = 3;
  static constexpr int kFirstOpponent = 3;
  static constexpr int kOpponents = 4;

  // The start gate: while set the start-up waits. Set at start-up and whenever the component
  // wakes; the panels that close a gate clear it.
  static bool WaitForGameToStart;

  std::vector<std::string> PlayersName, OpponentsName;
  std::vector<std::shared_ptr<engine::AudioClip>> BotsGunsSound;
  engine::Ref<engine::GameObject> StoryModePanel;
  engine::Ref<engine::GameObject> PurchaseBeforeGameplayPanel;
  std::string _scifiAgent = "Sci-Fi Small Map";
  std::string _industrialAgent = "Indistrial Map Agent";
  std::string _winterMapAgent = "Winter Map Agent";
  std::string _dirtMapAgent = "Dirt Map Agent";
  int _agentId = 0;

  void Awake() override;
  void Start() override;

  // Bound to the story panel's start button.
  void StartGamePlayPressedFromInfoPanel();
  // A name drawn at random and removed from its pool; "Soldier " + the next opponent index
  // when the pool is empty.
  std::string GetNextOpponentsName();
  std::string GetNextPlayersName();
  // The id of the first agent type of that name; -1 when none has it.
  int GetAgenTypeIDByName(std::string_view agentTypeName) const;
  void InstantiateOpponent(int index);

  const engine::MethodTable* Methods() const override;

 private:
  engine::Coroutine StartGame();
  void InstantiateTeamMate(int index);
  // A copy of the soldier template, named and listed; returns it still inactive.
  engine::GameObject* SpawnSoldier(int index, bool teamMate);
  void SetAgentIdForMap();
  int _nextOpponentIndex = kFirstOpponent;
};
