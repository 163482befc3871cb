#pragma once

#include "engine/core/GameObject.h"
#include "engine/presentation/RenderTexture.h"

namespace engine {

// The full-screen effect chain of a camera. Once a frame the camera system calls RenderChain
// with its object: every live component there that overrides OnRenderImage runs, in component
// order, each reading the previous one's picture and writing into the next (the first reads the
// camera's own picture, the last writes into `target`, or into the shared screen picture when
// none is given). The chain's own temporary pictures are released as soon as they are read, so
// only an effect that forgets its own temporaries leaves any live.
class ImageEffects {
 public:
  // The number of effects run; 0 (and nothing allocated) when the object has none.
  static int RenderChain(GameObject& cameraObject, int width, int height,
                         RenderTexture* target = nullptr);
  // What the last effect writes into by default: a picture of the last chain's size.
  static RenderTexture* screen();
};

}  // namespace engine
