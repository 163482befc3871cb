#pragma once

#include "engine/core/Component.h"

// The index of an avatar button, read back when it is pressed.
class ImageID : public engine::Component {
 public:
  int ImgId = 0;
};
