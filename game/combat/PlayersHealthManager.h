#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class AudioSource;
class Camera;
class GameObject;
class Image;
class ParticleSystem;
class Text;
}  // namespace engine
class MonsterController;

// The user's health and armour on the HUD, the refill at each life and the health kits.
class PlayersHealthManager : public engine::Component {
 public:
  static constexpr const char* kHealthFullNotice = "PRIMARY HEALTH FULL";
  static constexpr const char* kHealthReceivedNotice = "PRIMARY HEALTH RECEIVED";
  static constexpr float kTeamMatchMaxHealth = 800.f;

  static engine::Ref<PlayersHealthManager> Instance;
  static PlayersHealthManager* GetInstance();
  static bool HealthCriticallyLow;

  engine::Ref<engine::Text> UsersMainHealth, UsersKelvarHealth;
  engine::Ref<engine::Image> MainHealthFillImage, KelvarHealthFillImage, KelvarHealthBGImage,
      MainHealthBGImage;
  glm::vec4 RedColor{1.f, 0.f, 0.f, 1.f}, GreenColor{0.f, 1.f, 0.f, 1.f};
  bool _isCampaignMode = false;
  float PlayersMaxhealth = kTeamMatchMaxHealth;
  float HelmetKelvarMaxHealth = 0.f;
  int _healthKitHealth = 0;
  int _totalCollectedHealthKits = 0;
  engine::Ref<MonsterController> PlayersMonsterController;
  engine::Ref<engine::Text> NumberOfHealthKitText;
  engine::Ref<engine::GameObject> HealthKitPressedParticles;
  engine::Ref<engine::AudioSource> HealthUpdatedAudio;
  engine::Ref<engine::Animator> HealthKitButtonAnimator;
  engine::Ref<engine::Camera> MainCamera;
  engine::Ref<engine::GameObject> LowHealthBloodImage;
  // What the HUD last asked of the heavy-breathing sound.
  bool HeavyBreathing = false;

  void Start() override;
  void UpdatePlayersHealthForTheFirstTime();
  void UpdateUsersHealthUI(int mainHealth, int KelvarHealth);
  void NewHealthItemCollected();
  void UseHealthKitPressed();
  void UpdateHealthKitText(int number);
  void SetMainCamera(engine::Camera* camera);
  // Starts the refill at the end of this frame (each life).
  void RefillAtEndOfFrame() { StartCoroutine(UpdatePlayersHealth()); }
  void SetHeavyBreathing(bool on);

  const engine::MethodTable* Methods() const override;

 private:
  engine::Coroutine UpdatePlayersHealth();
  MonsterController* User() const;
  void SetKitButtonPulsing(bool on);
};
