#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The look of one gun button: selected (dark background, white marks) or not (grey marks).
class WeaponButtonSelectionVisual : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Image>> ImagesToFade;
  engine::Ref<engine::Text> NumberOfBullets;
  engine::Ref<engine::Image> BGImage, GunImage, BoarderImage;
  glm::vec4 GreyColor{0.5f, 0.5f, 0.5f, 1.f};
  glm::vec4 BlackColor{0.f, 0.f, 0.f, 1.f};

  void Selected();
  void Unselect();

 private:
  void Paint(const glm::vec4& background, const glm::vec4& marks);
};
