/*
 * Turns on the depth texture when the component's object has a camera.
 */
#include "match/RenderDepth.h"

#include "engine/core/GameObject.h"
#include "engine/presentation/Camera.h"

void RenderDepth::Start() {
  if (auto* camera = GetComponent<engine::Camera>()) camera->depthTextureMode = true;
}
