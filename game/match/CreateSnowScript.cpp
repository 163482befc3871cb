/*
 * Gives the scene's meshes the snow material once on waking, then moves the snowfall with the
 * player every frame.
 */
#include "match/CreateSnowScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/presentation/MeshRenderer.h"
#include "match/GameManager.h"

void CreateSnowScript::Awake() {
  if (!ReferenceMaterial) return;
  for (engine::MeshRenderer* r : engine::FindObjectsOfType<engine::MeshRenderer>(true)) {
    int layer = r->gameObject()->layer();
    if (layer != _soldierLayer && layer != _playerGunLayer) r->SetSharedMaterial(ReferenceMaterial);
  }
}

void CreateSnowScript::Update() {
  // Looked up again each frame until the game manager has a player to give.
  if (!Player)
    if (GameManager* game = GameManager::GetInstance()) Player = game->Player;
  if (!Player || !Snow) return;
  glm::vec3 at = Player->transform()->position();
  // Only x and z follow the player; the snowfall keeps its own height.
  _pos = {at.x, Snow->transform()->position().y, at.z};
  Snow->transform()->SetPosition(_pos);
}
