#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/presentation/Texture2D.h"

namespace engine {

// A named area of a texture, as UI images show it. Shared like the texture it cuts from.
class Sprite {
 public:
  std::string name;
  std::shared_ptr<Texture2D> texture;
  // x, y, width, height in pixels of the texture.
  glm::vec4 rect{0.f};
  // Fractions of the rect; (0.5, 0.5) is the centre.
  glm::vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100.f;

  // The whole texture when `rect` has no area; null for a null texture.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, glm::vec4 rect = {},
                                        glm::vec2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = 100.f);
};

}  // namespace engine
