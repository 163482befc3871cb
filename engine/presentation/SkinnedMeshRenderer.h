#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/presentation/Renderer.h"

namespace engine {

// A renderer of a mesh bent by bones (a soldier's body).
class SkinnedMeshRenderer : public Renderer {
 public:
  std::string sharedMeshName;
  Ref<Transform> rootBone;
  bool updateWhenOffscreen = false;
};

}  // namespace engine
