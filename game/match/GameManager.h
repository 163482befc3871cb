#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

namespace engine {
class AudioSource;
class Camera;
class GameObject;
class Light;
class Material;
}  // namespace engine
class MonsterController;

// The match state every part of a match reads: the flags, the user's starting armour, the
// current gun's bullet power, explosions and the late-match kill catch-up.
class GameManager : public engine::Component {
 public:
  static engine::Ref<GameManager> Instance;
  static GameManager* GetInstance();
  static bool IsUsingScope;
  static bool IsFriendlyForeOn;
  static bool HasInternetConnection;
  static bool IsGameWon;
  static bool NewLevelUnlocked;
  static int CurrentLevel;

  engine::Ref<engine::Light> DirectionalLight;
  std::shared_ptr<engine::Material> DaySkyMaterial, NightSkyMaterial;
  engine::Prefab ExplosionParticle, FireParticle, WoodHitParticle;
  int _bulletPowerValue = 0;
  float ExplosionDeathRaius = 0.f;
  std::string _currentWeapon;
  engine::Ref<engine::GameObject> CurrentWeaponGameObject;
  engine::Ref<engine::AudioSource> ExplosionAudio;
  std::vector<engine::Ref<MonsterController>> AllPlayersList;
  bool IsUserDead = false;
  bool IsGamePaused = false;
  bool GamePlayStarted = false;
  bool IsGameFinished = false;
  bool EnemyAIStartToShoot = false;
  int WinCashValue = 0;
  int WinGoldValue = 0;
  bool LastRewardAdViewed = false;
  engine::Ref<engine::GameObject> JoystickCanvas, ControlButtonsObject;
  engine::Prefab GrenadePrefab;
  engine::Ref<engine::Camera> WeaponCamera;
  engine::Ref<engine::GameObject> Player;

  void Start() override;
  void Set4vs4Difficulties();
  // The current gun's power; `bulletPower` is used only when no gun is in the user's hands.
  void SetBulletPowerValue(int bulletPower, bool isSniper);
  // `cause` is the soldier whose shot or grenade set it off: it gets the credit for the kills.
  // Without one, the user does.
  void Explosion(const glm::vec3& position, bool IsGrenade, engine::GameObject* cause = nullptr);
  void MetalHit(const glm::vec3& position);
  void ManupulateKillsAndDeaths(MonsterController* hitterPlayer, MonsterController* deadsoldier);
  void AddNewPlayersKill(MonsterController* hitterPlayer, MonsterController* deadsoldier);

  void DestroObject(engine::GameObject* target, float afterSeconds);
  void DestroyMuzzle(engine::GameObject* target, float afterSeconds);
  void SetCurrentWeapon(std::string weapon) { _currentWeapon = std::move(weapon); }
  const std::string& GetCurrentWeapon() const { return _currentWeapon; }
  engine::GameObject* GetCurrentWeaponGameObject() const { return CurrentWeaponGameObject.get(); }
  int GetBulletPower() const { return _bulletPowerValue; }
  void WoodHit(const glm::vec3&) {}
  void SetTargetFrameRate(int) {}
  // Toggles the mobile post-processing effect under the current gun.
  void EnableOrDisablePostProcessing();
  // Acts only at normal speed: slows time to `newScale` for `slowmoTime` real seconds.
  void SetTimeScale(float newScale, float slowmoTime);

 private:
  engine::Coroutine RestoreTimeScale(float slowmoTime);
};
