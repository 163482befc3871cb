/*
 * Holds the state of a soldier, for the user's body and for bots alike, told apart by
 * IsUserPlayer. A hit enters through PlayerShut, PlayerShutOnHead or DeclinePlayersHealth, lowers
 * KelvarHealth or MainHealth, and once health runs out leads to one of the death methods, which
 * raise _isDead. A search or a hit makes a bot start the Shoot coroutine, which keeps firing while
 * _IsFighting holds. These two flags tie damage to fire: a bot's death lowers _IsFighting, and the
 * running loop tests both on its next pass.
 */
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "combat/BotShotPool.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class BoxCollider;
class Camera;
class Collider;
class GameObject;
class Image;
class MeshRenderer;
class NavMeshAgent;
class SkinnedMeshRenderer;
class Slider;
class Text;
}  // namespace engine
class BotsMovementController;
class SoldiersNavmeshBaseOffsetManager;

// The soldier: the user's own body and every bot. Health, armour, damage, death, kill credit
// and the respawn rule live here.
class MonsterController : public engine::Component {
 public:
  int MainHealth = 0;
  // Armour points. TakeDamageThroughArmour and HeadHitOnUser draw on them; shots at a bot bypass
  // them and lower MainHealth directly.
  int KelvarHealth = 0;
  float Speed = 0.f;
  engine::Ref<engine::GameObject> Player;
  engine::CoroutineHandle _a;
  engine::CoroutineHandle _shootingCoroutene;
  engine::Ref<engine::NavMeshAgent> ThisAgent;
  engine::Ref<engine::Animator> PlayerAnimator;
  // Raised as the last step of a death, so the steps before it still read false. BeginDeath tests
  // it to keep one death from being counted twice.
  bool _isDead = false;
  engine::Ref<engine::Camera> MainCamera;
  engine::Prefab Bullet;
  engine::Ref<engine::GameObject> GunTip;
  engine::Ref<engine::GameObject> GunBase;
  int _numberOfBullet = 10;
  bool _toShoot = false;
  float _lastShotTime = 0.f;
  engine::Prefab BloodSplat;
  engine::Ref<engine::GameObject> BloodPos;
  float _nextShootTime = 0.f;
  int BulletCount = 0;
  std::string Team;
  bool IsUserPlayer = false;
  engine::Ref<engine::Collider> BodyCollider;
  engine::Ref<engine::Collider> HeadCollider;
  engine::Ref<engine::BoxCollider> HeadSnapCollider;
  engine::Ref<engine::BoxCollider> BodySnapCollider;
  glm::vec3 MinSnapBodyColliderScale{1.f}, MaxSnapBodyColliderScale{1.f};
  glm::vec3 MinSnapHeadColliderScale{1.f}, MaxSnapHeadColliderScale{1.f};
  float MaxCollisionScaleDistance = 0.f;
  // Both a claim and a stop signal: it is raised before Shoot starts, so the next search or hit
  // starts no second loop, and lowering it ends the running loop at its next check.
  bool _IsFighting = false;
  std::shared_ptr<engine::AudioClip> BotsGunSound;
  engine::Ref<engine::Text> OpponentsNameToDisplay;
  engine::Ref<SoldiersNavmeshBaseOffsetManager> _thisBaseOffsetManager;
  int TotalBulletsFired = 0;
  int TotalGrenadeFired = 0;
  bool countLastKill = false;
  float TimeSinceLastKill = 0.f;
  static float ShootDelayTimeMin;
  static float ShootDelayTimeMax;
  static float EnemiesHealth;
  static float MaxBulletInMagazine;
  engine::Ref<engine::AudioSource> ThisAudioSource;
  engine::Ref<engine::SkinnedMeshRenderer> SoldiersMesh;
  engine::Ref<engine::MeshRenderer> MiniMapIndicator;
  // The search overwrites this with the candidate it is looking at; Shoot then points it at the
  // enemy's body collider object, whose tag is compared with what the ray hits.
  engine::Ref<engine::GameObject> Target;
  bool ReadyToFight = false;
  float TimeCountToRaycast = 0.f;
  engine::Prefab muzzlefire;
  std::string PlayersName;
  std::string MyLastKiller;
  int TotalKills = 0;
  int TotalDeaths = 0;
  int TotalHeadShots = 0;
  int TotalRevenge = 0;
  int DoubleKill = 0;
  glm::vec3 previousPos{0.f};
  engine::Ref<engine::GameObject> _transformToLookAtBulletDir;
  engine::Ref<engine::GameObject> LookAtDuringShoot;
  engine::Ref<engine::Slider> HealthSlider;
  bool RevengeTaken = false;
  bool _isReloading = false;
  int BruteForceForUserPlayer = 0;
  // The user's kills towards the next BruteForceForUserPlayer point. It returns to zero at three,
  // so six kills in one life give two points; PlayerDead also clears it for the user.
  int _countForBruteForce = 0;
  int _defaultHealth = 0;
  glm::vec3 _showBulletDir{0.f};
  engine::Ref<engine::Image> BulletDirection;
  bool IsNavmeshStopped = false;
  float _updateEnemiesDestnToPlayer = 2.f;
  engine::Ref<engine::Animator> CameraHolderAnimation;
  engine::Ref<BotsMovementController> _thisMovementController;
  bool _askedForHelp = false;
  std::string OpponentsTeamSign, PlayersTeamSign;
  engine::Ref<engine::Image> SignOnHead;
  bool IsGuardForHostessLevel = false;
  bool _useAIToShoot = false;
  // One switch shared by all bots: lowering it keeps BotTick from searching and ends fire loops
  // already running.
  static bool ToShootAtPlayer;
  bool _resetHealthAfterUserShoot = false;

  // Hits. The hitter is the object of the soldier that fired; one without a soldier counts as
  // a bot for damage and gives no credit.
  void PlayerShut(float bulletPowerVal, engine::GameObject* HitterPlayer);
  void PlayerShutOnHead(engine::GameObject* hitterPlayer);
  void DeclinePlayersHealth(int bulletPowerVal);

  // Deaths. A null killer is a death without one.
  void PlayerDead(MonsterController* hitterPlayer, bool isHeadShot);
  void PlayerDead(bool isHeadShot);
  void UserPlayerDeadBuBlast();

  bool IsDead() const { return _isDead; }
  // Changes the flag alone; death counts, HUD, colliders and respawn are handled by the PlayerDead
  // methods.
  void SetDead(bool dead) { _isDead = dead; }
  void SetPlayerFalseAfterDead();
  void SoldiersReloadFinished();

  // The fire loop and target search of a bot, and the snap-zone sizing.
  engine::Coroutine Shoot(engine::Ref<engine::GameObject> soldier);
  void EnemyAIToShoot();
  engine::Coroutine ComputeColliderScale();

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void Update() override;

  const engine::MethodTable* Methods() const override;

 private:
  int FullHealth() const;
  void ResetHealthOnUsersFirstHit(const MonsterController* hitter);
  void HitOnUser(float damage, engine::GameObject* hitterObject);
  void HeadHitOnUser(engine::GameObject* hitterObject);
  // The armour takes a hit it can hold whole, else absorbs what it has; true when the user dies.
  bool TakeDamageThroughArmour(float damage);
  void UserKilledBy(engine::GameObject* hitterObject);
  void OpponentDown();
  // True when the soldier was still alive; the caller must then raise _isDead itself once its own
  // steps are done.
  bool BeginDeath();
  void ReleaseRoutePoint();
  void FallDown(bool isHeadShot);
  void CreditUsersKill(MonsterController& user);
  void ApplyRespawnRule();
  void SetHealthBar(int value);
  engine::Coroutine MakeReadyToFight();
  engine::Coroutine AssignMainCamera();
  void BotTick();
  bool InLineOfFire(const MonsterController& candidate) const;
  void FireOneShot(MonsterController& target);

  engine::CoroutineHandle _colliderScaling;
  BotShotPool _shotPool;
};
