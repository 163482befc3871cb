#include "combat/BotShot.h"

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
  engine::GameObject* shot = bullet && *bullet ? engine::Instantiate(*bullet) : nullptr;
  bool head = engine::Random::Range(0, 10) == 1;
  if (auto* flight = shot ? shot->GetComponent<OponentsBullet>() : nullptr) {
    flight->IsOpponentsBullet = opponentsBullet;
    shot->SetActive(true);
    flight->OwnerPlayer = shooter;
    engine::Collider* zone =
        head && target.HeadCollider ? target.HeadCollider.get() : target.BodyCollider.get();
    glm::vec3 aim = zone ? zone->bounds().center : target.transform()->position();
    flight->ShootStart(aim, gunTip);
  } else if (shot) {
    shot->SetActive(true);
  }
  if (muzzle && *muzzle && gunTip) {
    engine::GameObject* flash = engine::Instantiate(*muzzle, gunTip->transform());
    flash->transform()->SetLocalPosition(glm::vec3(0.f));
    GameManager* game = GameManager::GetInstance();
    if (game && game->Player) flash->transform()->LookAt(game->Player->transform());
    flash->SetActive(true);
    engine::Destroy(flash, kFlashLife);
  }
}

void BotShot::TurnToAim(engine::GameObject& shooter, engine::GameObject* pointer,
                        engine::GameObject* target, bool wholeBody) {
  if (!pointer || !target) return;
  engine::Transform* aim = pointer->transform();
  aim->SetPosition(shooter.transform()->position());
  aim->LookAt(target->transform());
  shooter.transform()->SetRotation(
      wholeBody ? aim->rotation() : engine::Quaternion::Euler(0.f, aim->eulerAngles().y, 0.f));
}
