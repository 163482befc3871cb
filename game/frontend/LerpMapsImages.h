#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}

// Two map pictures that take turns through one list of sprites (animation events).
class LerpMapsImages : public engine::Component {
 public:
  std::vector<std::string> Sprites;
  int _index = 0;
  engine::Ref<engine::Image> MapImage1, MapImage2;

  void ChangeImageOne();
  void ChangeImageTwo();

  const engine::MethodTable* Methods() const override;

 private:
  void ShowNext(const engine::Ref<engine::Image>& image);
};
