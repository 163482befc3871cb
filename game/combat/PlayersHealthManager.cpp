/*
 * Fills the user's health and armour, draws them and spends health kits. The current amounts live
 * on the soldier's MonsterController; this class holds the maxima, the kit count and the amount
 * one kit gives. UpdatePlayersHealth derives all of these from PlayersMaxhealth and the worn gear,
 * so that maximum has to be set first. Both the refill and a used kit end in UpdateUsersHealthUI,
 * which also decides the low-health warnings.
 */
#include "combat/PlayersHealthManager.h"

#include <algorithm>
#include <string>

#include "combat/FPSController.h"
#include "combat/MonsterController.h"
#include "core/AudioManager.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/core/Runtime.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/AudioSource.h"
#include "engine/presentation/Camera.h"
#include "engine/presentation/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/NarrationDuringGameManager.h"

engine::Ref<PlayersHealthManager> PlayersHealthManager::Instance;
// Rewritten by each UpdateUsersHealthUI call: true while main health, armour left out, is below 40
// percent of the maximum.
bool PlayersHealthManager::HealthCriticallyLow = false;

namespace {
const bool registered = engine::ProcessStatics::Register([] {
  PlayersHealthManager::Instance = nullptr;
  PlayersHealthManager::HealthCriticallyLow = false;
});

void Notify(const char* text) {
  if (auto* narration = NarrationDuringGameManager::GetInstance())
    narration->ShowSmallNotification(text);
}
}  // namespace

PlayersHealthManager* PlayersHealthManager::GetInstance() {
  return engine::CachedInstance(Instance);
}

// The assigned controller wins; the match's player is only the fallback. Null means there is no
// soldier yet, and callers then leave the health alone.
MonsterController* PlayersHealthManager::User() const {
  if (PlayersMonsterController) return PlayersMonsterController.get();
  if (auto* match = GameManager::GetInstance(); match && match->Player)
    return match->Player->GetComponent<MonsterController>();
  return nullptr;
}

// The campaign keeps the PlayersMaxhealth it was given, while other modes overwrite it with the
// team-match value. The user begins with one kit.
void PlayersHealthManager::Start() {
  if (GameModeManager::GameMode != Constants::GameModeCampaign)
    PlayersMaxhealth = kTeamMatchMaxHealth;
  _totalCollectedHealthKits = 1;
  UpdateHealthKitText(_totalCollectedHealthKits);
  SetKitButtonPulsing(false);
}

void PlayersHealthManager::UpdatePlayersHealthForTheFirstTime() {
  RefillAtEndOfFrame();
}

// Waits for the end of the frame, so a maximum or gear flag set earlier in that frame still
// counts. With a maximum of 100, both pieces give 100 armour and a kit worth 100; one piece gives
// 50 and a kit of 75; none gives 0 and a kit of 50. Halves are cut to whole numbers: a maximum of
// 75 with one piece gives 37 armour.
engine::Coroutine PlayersHealthManager::UpdatePlayersHealth() {
  co_await engine::WaitForEndOfFrame{};
  float armour = 0.f;
  if (GameModeManager::IsUsingHelmet && GameModeManager::IsUsingKelvar)
    armour = PlayersMaxhealth;
  else if (GameModeManager::IsUsingHelmet || GameModeManager::IsUsingKelvar)
    armour = static_cast<float>(static_cast<int>(PlayersMaxhealth / 2.f));
  HelmetKelvarMaxHealth = armour;
  if (MonsterController* user = User()) {
    user->MainHealth = static_cast<int>(PlayersMaxhealth);
    user->KelvarHealth = static_cast<int>(armour);
    UpdateUsersHealthUI(user->MainHealth, user->KelvarHealth);
  }
  _healthKitHealth = static_cast<int>((armour + PlayersMaxhealth) / 2.f);
}

void PlayersHealthManager::SetKitButtonPulsing(bool on) {
  if (!HealthKitButtonAnimator) return;
  HealthKitButtonAnimator->SetEnabled(on);
  // Switching the animator off does not hide what it was animating, so the button's first child is
  // hidden by hand.
  if (!on) {
    engine::Transform* button = HealthKitButtonAnimator->transform();
    if (button->childCount() > 0) button->GetChild(0)->gameObject()->SetActive(false);
  }
}

void PlayersHealthManager::SetHeavyBreathing(bool on) {
  HeavyBreathing = on;
  if (auto* audio = AudioManager::GetInstance()) audio->PlaySound(Constants::HeavyBreathSound, on);
}

// Both bars are measured against PlayersMaxhealth, so 50 armour with a maximum of 100 fills half
// the bar even when 50 is all the gear gives. Negative amounts count as 0 and fills stop at 1.
void PlayersHealthManager::UpdateUsersHealthUI(int mainHealth, int KelvarHealth) {
  const float main = static_cast<float>(std::max(mainHealth, 0));
  const float armour = static_cast<float>(std::max(KelvarHealth, 0));
  // A level set-up with no health would divide by zero: the bars then read empty.
  const float full = PlayersMaxhealth;
  const float mainFill = full >= 1.f ? std::min(main / full, 1.f) : 0.f;
  const float armourFill = full >= 1.f ? std::min(armour / full, 1.f) : 0.f;
  if (MainHealthFillImage) MainHealthFillImage->SetFillAmount(mainFill);
  if (KelvarHealthFillImage) {
    KelvarHealthFillImage->SetFillAmount(armourFill);
    if (armour > 0.f) KelvarHealthFillImage->color = GreenColor;
  }
  // The percentage is cut, not rounded: 1 health of 150 reads 0 although the soldier is alive.
  if (UsersMainHealth) UsersMainHealth->text = std::to_string(static_cast<int>(mainFill * 100.f));
  if (UsersKelvarHealth)
    UsersKelvarHealth->text = std::to_string(static_cast<int>(armourFill * 100.f));

  // Looks at main health alone, so full armour does not hold back the red warning. With a maximum
  // of 100, 39 is low and 41 is not; with a maximum of 0 the test is false.
  const bool low = main < 0.4f * full;
  auto* controller = Ostrel::FPSController::GetInstance();
  if (low) {
    if (MainHealthFillImage) MainHealthFillImage->color = RedColor;
    if (UsersMainHealth) UsersMainHealth->color = RedColor;
    if (controller) controller->PlayersHealthCondition = 0.45f;
    if (LowHealthBloodImage) LowHealthBloodImage->SetActive(true);
    if (_totalCollectedHealthKits > 0) SetKitButtonPulsing(true);
    HealthCriticallyLow = true;
  } else {
    if (MainHealthFillImage) MainHealthFillImage->color = GreenColor;
    if (UsersMainHealth) UsersMainHealth->color = {1.f, 1.f, 1.f, 1.f};
    if (controller) controller->PlayersHealthCondition = 1.f;
    SetKitButtonPulsing(false);
    if (LowHealthBloodImage) LowHealthBloodImage->SetActive(false);
    HealthCriticallyLow = false;
  }
  const float total = main + armour;
  // Unlike the warning above, breathing counts armour too. With a maximum of 100, 30 health and no
  // armour breathes heavily, 30 health with 20 armour does not, and a total of 0 is silent.
  SetHeavyBreathing(total > 0.f && total < 0.35f * full);
}

void PlayersHealthManager::NewHealthItemCollected() {
  ++_totalCollectedHealthKits;
  UpdateHealthKitText(_totalCollectedHealthKits);
}

void PlayersHealthManager::UpdateHealthKitText(int number) {
  if (NumberOfHealthKitText) NumberOfHealthKitText->text = "X" + std::to_string(number);
}

void PlayersHealthManager::UseHealthKitPressed() {
  if (_totalCollectedHealthKits <= 0) return;
  // The kit button hides with the other controls at death; a press that slips through does
  // nothing to a dead soldier.
  auto* match = GameManager::GetInstance();
  if (match && match->IsUserDead) return;
  MonsterController* user = User();
  if (!user || user->IsDead()) return;

  const int full = static_cast<int>(PlayersMaxhealth);
  const int armourFull = static_cast<int>(HelmetKelvarMaxHealth);
  // Checked before the count goes down, so pressing at full health and armour costs no kit.
  if (user->MainHealth >= full && user->KelvarHealth >= armourFull) {
    Notify(kHealthFullNotice);
    return;
  }
  --_totalCollectedHealthKits;
  if (user->MainHealth < full) {
    // Health is filled first and the surplus goes to armour. With maxima of 100 and 50 and a kit
    // of 75, a soldier at 60 health and 10 armour reaches 135, is cut to 100, and the 35 left over
    // lifts armour to 45. Without gear the surplus is lost.
    user->MainHealth += _healthKitHealth;
    if (user->MainHealth > full) {
      const int excess = user->MainHealth - full;
      user->MainHealth = full;
      if (armourFull > 0) user->KelvarHealth = std::min(user->KelvarHealth + excess, armourFull);
    }
  } else if (armourFull > 0) {
    user->KelvarHealth = std::min(user->KelvarHealth + _healthKitHealth, armourFull);
  }
  Notify(kHealthReceivedNotice);
  if (HealthKitPressedParticles) {
    HealthKitPressedParticles->SetActive(true);
    if (auto* particles = HealthKitPressedParticles->GetComponent<engine::ParticleSystem>())
      particles->Play();
  }
  if (HealthUpdatedAudio) HealthUpdatedAudio->Play();
  // Comes after the count went down, so the pulsing test inside sees the kits that remain.
  UpdateUsersHealthUI(user->MainHealth, user->KelvarHealth);
  UpdateHealthKitText(_totalCollectedHealthKits);
}

const engine::MethodTable* PlayersHealthManager::Methods() const {
  static const engine::MethodTable table =
      engine::MethodTable().Add("UseHealthKitPressed", &PlayersHealthManager::UseHealthKitPressed);
  return &table;
}

void PlayersHealthManager::SetMainCamera(engine::Camera* camera) {
  MainCamera = camera;
}
