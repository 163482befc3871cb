/*
 * Handles a health kit from touch to disappearance. OnTriggerEnter filters the collider down to
 * the user's soldier, marks the kit claimed, credits it, swaps the visuals, and schedules
 * SetGameFalse by name through the method table.
 */
#include "match/HealthIncreaserPackageManager.h"

#include "combat/PlayersHealthManager.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/presentation/AudioSource.h"
#include "match/GameManager.h"
#include "match/NarrationDuringGameManager.h"

void HealthIncreaserPackageManager::OnTriggerEnter(engine::Collider* other) {
  if (_thisParticleClaimed || !other) return;
  engine::GameObject* body = other->gameObject();
  if (!body->CompareTag(Constants::PlayersTag)) return;
  // Team-mates carry the "Player" tag too: only the user's own soldier claims a kit.
  auto* match = GameManager::GetInstance();
  if (!match || !match->Player) return;
  engine::Transform* user = match->Player->transform();
  bool isUser = false;
  // Walks up the parents, so a collider on a child of the soldier counts as well as one on its
  // root.
  for (engine::Transform* t = body->transform(); t; t = t->parent())
    if (t == user) isUser = true;
  if (!isUser) return;

  // Set before the effects, so a second collider of the same soldier cannot claim again.
  _thisParticleClaimed = true;
  if (auto* health = PlayersHealthManager::GetInstance()) health->NewHealthItemCollected();
  if (HealBox) HealBox->SetActive(false);
  if (HealthGlowPatricle) HealthGlowPatricle->SetActive(false);
  if (HealNovaParticle) HealNovaParticle->SetActive(true);
  if (auto* audio = GetComponent<engine::AudioSource>()) audio->Play();
  // The 1.5 s leave time for the burst and the sound, which stop with the object.
  Invoke("SetGameFalse", 1.5f);
  if (auto* narration = NarrationDuringGameManager::GetInstance())
    narration->ShowSmallNotification(kCollectedNotice);
}

void HealthIncreaserPackageManager::SetGameFalse() {
  gameObject()->SetActive(false);
}

const engine::MethodTable* HealthIncreaserPackageManager::Methods() const {
  static const engine::MethodTable table =
      engine::MethodTable().Add("SetGameFalse", &HealthIncreaserPackageManager::SetGameFalse);
  return &table;
}
