#include <algorithm>

#include "combat/MonsterController.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "match/GameManager.h"

// The snap zones grow with the opponent's distance from the user, so a far opponent stays as
// easy to rest the crosshair on as a near one; resized every 0.3 s, not every frame.
engine::Coroutine MonsterController::ComputeColliderScale() {
  constexpr float kInterval = 0.3f;
  while (true) {
    GameManager* game = GameManager::GetInstance();
    if (game && game->Player) {
      float distance =
          glm::distance(transform()->position(), game->Player->transform()->position());
      float t = MaxCollisionScaleDistance > 0.f ? distance / MaxCollisionScaleDistance : 1.f;
      t = std::clamp(t, 0.f, 1.f);
      if (HeadSnapCollider)
        HeadSnapCollider->SetSize(MinSnapHeadColliderScale +
                                  t * (MaxSnapHeadColliderScale - MinSnapHeadColliderScale));
      if (BodySnapCollider)
        BodySnapCollider->SetSize(MinSnapBodyColliderScale +
                                  t * (MaxSnapBodyColliderScale - MinSnapBodyColliderScale));
    }
    co_await engine::WaitForSeconds{kInterval};
  }
}
