/*
 * Keeps the mini-map camera over the player and passes its rendered picture to the UI image.
 */
#include "match/MiniMapCameraController.h"

#include "engine/core/Math.h"
#include "engine/presentation/Graphics.h"
#include "engine/presentation/RenderTexture.h"

void MiniMapCameraController::LateUpdate() {
  if (!PlayersTransform) return;
  const glm::vec3 player = PlayersTransform->position();
  // Only x and z follow the player; the camera keeps its own height.
  transform()->SetPosition({player.x, transform()->position().y, player.z});
  // Without a view holder the yaw is 0, so the map does not turn.
  const float yaw = MainCameraHolderTransform ? MainCameraHolderTransform->eulerAngles().y : 0.f;
  transform()->SetRotation(engine::Quaternion::Euler(90.f, yaw, 0.f));
}

void MiniMapCameraController::OnRenderImage(engine::RenderTexture* source,
                                            engine::RenderTexture* destination) {
  if (RenderImage && source) RenderImage->texture = source->name;
  engine::Graphics::Blit(source, destination);
}
