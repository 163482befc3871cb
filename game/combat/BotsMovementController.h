#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "combat/SourceAndDestinationCoordinates.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/presentation/SkinnedMeshRenderer.h"

namespace engine {
class NavMeshAgent;
}
class BotsAnimationController;

// A bot's walk: its route point at each spawn, back and forth between the route's two ends,
// the turn-back of a stalled bot and the strafe at the start of a fight.
class BotsMovementController : public engine::Component {
 public:
  engine::Ref<engine::NavMeshAgent> _thisagent;
  bool _hasHidden = false;
  std::string _team;
  engine::Ref<SourceAndDestinationCoordinates> SourceAndDestination;
  engine::Ref<BotsAnimationController> _thisAnimatinController;
  glm::vec3 DestinationPoint{0.f};
  glm::vec3 SourcePoint{0.f};
  glm::vec3 CurrentDestination{0.f};
  std::string GameMode;
  bool _isSafeguardMode = false;
  bool _isSniperMode = false;
  float RemainingDistance = 0.f;
  float _botStoppedCheckTime = 0.f;
  std::vector<engine::Ref<engine::SkinnedMeshRenderer>> AllSkinMeshRenderers;

  // Called as each fire loop starts.
  void StartAIControl();
  // A reachable spot 12.5 to 25.5 units around the bot; the agent's present goal when none is.
  glm::vec3 FIndRandomDestination();
  engine::Coroutine SetInitialPositions();
  engine::Coroutine SetNavmeshDestination(glm::vec3 pos);
  void CheckIfBotNotMoving();

  void Start() override;
  void OnEnable() override;
  void FixedUpdate() override;

 private:
  void TurnBack();
};
