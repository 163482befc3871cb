#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The campaign match's counters, and the level's reward and the bots' fire timing by number.
class LevelManagerGamePlay : public engine::Component {
 public:
  static constexpr int kOnlyOneLeftVoice = 5;
  static constexpr int kTwoEnemiesLeftVoice = 6;

  static engine::Ref<LevelManagerGamePlay> Instance;
  static int CurrentLevel;
  // Instance when set, else the component found in the scene, not stored.
  static LevelManagerGamePlay* GetInstance();

  int KillsNeededThisLevel = 0;
  int TotalKillsThisLevel = 0;
  int TotalPlayersInstantiated = 0;
  // Shown only: nothing spends a life.
  int LivesAvailable = 4;
  int MaxTimeMinutes = 0;
  float TotalTimePlayedSeconds = 0.f;
  float ShootDelayTimeMin = 0.f, ShootDelayTimeMax = 0.f;
  int EnemiesHealth = 0;
  float BulletDodgeDelay = 0.f;
  engine::Ref<engine::GameObject> KillsByKillsNeededObject;
  engine::Ref<engine::GameObject> LastRemainingSoldiersDirectionObject;
  int StarsThisLevel = 0;
  engine::Ref<engine::Text> LevelDisplay;

  void Start() override;
  void SetCurrentLevel(int levelNumber);
  void AddNewKills();
  // The announcer's voice for the kills still missing: 6 for two, 5 for one, else -1.
  static int VoiceForRemaining(int remaining);
};
