#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/RawImage.h"

// The mini-map camera: above the player, looking straight down, turned with the view.
class MiniMapCameraController : public engine::Component {
 public:
  engine::Ref<engine::Transform> PlayersTransform, MainCameraHolderTransform;
  engine::Ref<engine::RawImage> RenderImage;

  void LateUpdate() override;
  void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;
};
