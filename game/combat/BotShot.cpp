/*
 * Carries out a single bot shot: sound, bullet and muzzle flash, each of which is left out on its
 * own when what it needs is absent. The bullet and flash come from the shooter's pool, are
 * prepared, and are then switched on. A separate helper turns the shooter by first aiming a
 * pointer object and copying its rotation.
 */
#include "combat/BotShot.h"

#include "combat/BotShotPool.h"
#include "combat/MonsterController.h"
#include "combat/OponentsBullet.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/presentation/AudioSource.h"
#include "match/GameManager.h"

namespace {
constexpr float kFlashLife = 0.4f;
}

void BotShot::Fire(MonsterController& target) const {
  if (audio && sound) audio->PlayOneShot(sound);
  engine::GameObject* shot = bullet && pool ? pool->TakeBullet(*bullet) : nullptr;
  bool head = engine::Random::Range(0, 10) == 1;
  if (auto* flight = shot ? shot->GetComponent<OponentsBullet>() : nullptr) {
    // The side is marked while the bullet is still off, so code run by switching it on already
    // sees it. ShootStart comes last, once the bullet is active and has its owner.
    flight->IsOpponentsBullet = opponentsBullet;
    shot->SetActive(true);
    flight->OwnerPlayer = shooter;
    // A head shot falls back to the body when there is no head collider, and with no collider at
    // all the aim is the target's own position.
    engine::Collider* zone =
        head && target.HeadCollider ? target.HeadCollider.get() : target.BodyCollider.get();
    glm::vec3 aim = zone ? zone->bounds().center : target.transform()->position();
    flight->ShootStart(aim, gunTip);
  } else if (shot) {
    shot->SetActive(true);
  }
  engine::GameObject* flash =
      muzzle && pool ? pool->ShowFlash(*muzzle, gunTip, kFlashLife) : nullptr;
  if (flash) {
    GameManager* game = GameManager::GetInstance();
    if (game && game->Player) flash->transform()->LookAt(game->Player->transform());
    flash->SetActive(true);
  }
}

void BotShot::TurnToAim(engine::GameObject& shooter, engine::GameObject* pointer,
                        engine::GameObject* target, bool wholeBody) {
  if (!pointer || !target) return;
  engine::Transform* aim = pointer->transform();
  // The pointer is moved onto the shooter first, so that its angles are those from the shooter to
  // the target. For a target 90 degrees round and 30 up, yaw alone turns the shooter by 90 and
  // keeps it upright.
  aim->SetPosition(shooter.transform()->position());
  aim->LookAt(target->transform());
  shooter.transform()->SetRotation(
      wholeBody ? aim->rotation() : engine::Quaternion::Euler(0.f, aim->eulerAngles().y, 0.f));
}
