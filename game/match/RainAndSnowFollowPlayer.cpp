/*
 * Places the emitter above its destination each frame and turns it with the player. Position and
 * yaw come from separate references, so a destination other than the player still leaves the yaw
 * to the player's body.
 */
#include "match/RainAndSnowFollowPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "match/GameManager.h"

void RainAndSnowFollowPlayer::Start() {
  GameManager* game = GameManager::GetInstance();
  engine::GameObject* player = game ? game->Player.get() : nullptr;
  // The body that turns is the player's first child; a player without one is followed itself.
  if (player)
    _playersTransform = player->transform()->childCount() > 0 ? player->transform()->GetChild(0)
                                                              : player->transform();
  // A destination set before Start is kept; only an empty one falls back to the body.
  if (!_rainAndSnowDestinationTransform) _rainAndSnowDestinationTransform = _playersTransform;
}

void RainAndSnowFollowPlayer::SetDestinationTransform(engine::Transform* dest) {
  _rainAndSnowDestinationTransform = dest;
}

void RainAndSnowFollowPlayer::Update() {
  if (_rainAndSnowDestinationTransform) {
    _dest = _rainAndSnowDestinationTransform->position() + glm::vec3(0.f, kHeight, 0.f);
    transform()->SetPosition(_dest);
  }
  // Pitch and roll stay zero, so a tilting body does not tilt the emitter.
  if (_playersTransform)
    transform()->SetRotation(
        engine::Quaternion::Euler(0.f, _playersTransform->eulerAngles().y, 0.f));
}
