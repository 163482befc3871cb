#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "missions/HostessController.h"

class HostageRescueTutorial;
class HostessPositionsList;
namespace engine {
class Text;
}  // namespace engine

// The hostage-rescue mission: kill the guard, open the prison gate, lead the three hostages to
// the rescue point. Two dead hostages lose the level.
class RescueHostessLevel : public engine::Component {
 public:
  static constexpr float kWaitPromptEvery = 15.f;
  static constexpr float kArrivalCheckEvery = 0.1f;

  static engine::Ref<RescueHostessLevel> Instance;
  static RescueHostessLevel* GetInstance();

  engine::Ref<engine::GameObject> Hostess1, Hostess2, Hostess3, GuardEnemy;
  std::vector<engine::Ref<HostessController>> AllHostages;
  engine::Ref<HostessPositionsList> _currentPositionList;
  engine::Ref<engine::GameObject> _destinationObject;
  engine::Ref<engine::GameObject> _userPlayer;
  bool _guardKilled = false;
  float WaitSoundPlayedTime = 0.f;
  engine::Ref<engine::GameObject> OpenPrisionButton;
  engine::Ref<engine::GameObject> DistanceAndDirectionShower;
  engine::Ref<engine::GameObject> DirectionShowerArrow3D;
  int TotalDeadHostages = 0;
  engine::CoroutineHandle _gateSequence;
  engine::CoroutineHandle _warningSequence;
  engine::Ref<engine::Text> GameType, AutoShootInfo;
  engine::Ref<HostageRescueTutorial> TutorialScript;
  // The gate sequence was started (its handle is empty again once it has run).
  bool _gateSequenceStarted = false;
  // A failure sequence has been started: the level is lost.
  bool _failureStarted = false;
  int ArrivalChecksRunning = 0;

  void Start() override;
  void Update() override;
  void GuardKilled();
  void StartNarrationAfterGuardDied();
  void OpenPrisionGate();
  void PlayWaitSound();
  void HostageDied();
  void OneMinuteRemaining();
  const engine::MethodTable* Methods() const override;

 private:
  engine::Coroutine GateSequence();
  engine::Coroutine ArrivalCheck();
  engine::Coroutine Warning();
  engine::Coroutine Failure();
  void SetPlayerMovable(bool movable);
};
