#pragma once

#include "engine/presentation/Renderer.h"

namespace engine {

// A renderer of a static mesh; the mesh itself is scene data and has no state here.
class MeshRenderer : public Renderer {};

}  // namespace engine
