/*
 * Turns its object toward the player on each physics step. Start schedules TakePlayer by name, so
 * that name must match the entry in Methods; until it has found a player, FixedUpdate does
 * nothing.
 */
#include "combat/LookAtPlayer.h"

#include "engine/core/Transform.h"
#include "match/GameManager.h"

void LookAtPlayer::Start() {
  Invoke("TakePlayer", 0.1f);
}

void LookAtPlayer::TakePlayer() {
  if (auto* game = GameManager::GetInstance()) _playerTransform = game->Player;
}

void LookAtPlayer::FixedUpdate() {
  if (_playerTransform) transform()->LookAt(_playerTransform->transform());
}

const engine::MethodTable* LookAtPlayer::Methods() const {
  static const engine::MethodTable table =
      engine::MethodTable().Add("TakePlayer", &LookAtPlayer::TakePlayer);
  return &table;
}
