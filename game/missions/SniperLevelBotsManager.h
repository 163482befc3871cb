#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class SourceAndDestinationCoordinates;
namespace engine {
class Animation;
class Animator;
class Collider;
class NavMeshAgent;
class Slider;
class Text;
}  // namespace engine

// A target bot of the sniper mission: patrols its route (or stands guard), pauses at a near
// miss, fights back once hit, and dies.
class SniperLevelBotsManager : public engine::Component {
 public:
  static constexpr float kTurnAround = 1.f;
  static constexpr float kPauseBeforeLevel40 = 6.f;
  static constexpr float kPauseFromLevel40 = 2.f;
  static constexpr float kHideAfterDeath = 4.f;

  engine::Ref<engine::NavMeshAgent> _thisAgent;
  engine::Ref<engine::Animator> _thisAnimator;
  engine::Ref<engine::Animation> _thisAnimation;
  engine::Ref<SourceAndDestinationCoordinates> _thisSourceAndDestination;
  bool _sourceAndDestinationSet = false;
  glm::vec3 _destination{0.f};
  bool _isdead = false;
  bool _botMovable = false;
  int MainHealthSnipersBot = 0;
  engine::Ref<engine::Slider> HealthSlider;
  engine::Ref<engine::Collider> HeadSnapCollider, BodySnapCollider;
  engine::Ref<engine::GameObject> PointerArrow, QuestionMarkCanvas;
  engine::Ref<engine::Text> ConfusedText;
  engine::Ref<engine::GameObject> _mainPlayer;
  // Given a route: a bot never placed is not a target.
  bool _placed = false;
  bool _nearMissRunning = false;
  // Near misses reported (the pause itself ignores those that come while it runs).
  int NearMisses = 0;

  void Start() override;
  void Update() override;

  void SetSourceAndDestination(SourceAndDestinationCoordinates* SAD);
  void BotHit(bool isheadshot);
  void BulletMissed();
  void ResumeWalking() { BulletMissed(); }
  void BotDied();

 private:
  void LookUp();
  engine::Coroutine Place(engine::Ref<SourceAndDestinationCoordinates> SAD);
  engine::Coroutine NearMissPause();
  engine::Coroutine HideAfterDeath();
  void TurnToward(const glm::vec3& point);
};
