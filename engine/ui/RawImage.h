#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace engine {

// A texture drawn as it is (downloaded pictures, camera views), the texture named.
class RawImage : public Graphic {
 public:
  std::string texture;
  Rect uvRect{0.f, 0.f, 1.f, 1.f};
};

}  // namespace engine
