#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioClip;
class Button;
class Image;
class Text;
}  // namespace engine

// The pre-match screen's helmet and armour tiles: scene fields only, no behaviour.
class HelmetAndKelvarUseLevelSelection : public engine::Component {
 public:
  engine::Ref<engine::Button> HelmetUseButton, HelmetBuyButton, KelvarUseButton, KelvarBuyButton;
  engine::Ref<engine::Text> HelmetText, KelvarText;
  engine::Ref<engine::Image> HelmetBorder, KelvarBorder;
  std::shared_ptr<engine::AudioClip> UseSound, BuySound;
};
