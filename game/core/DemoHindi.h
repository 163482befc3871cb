/*
 * Declares a component that pairs two converters with two labels: HindiInput supplies Hindi, and
 * _Text supplies GetTexts. The references are public so that they can be assigned from outside.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}
class CharReplacerHindi;

// A small page that shows the glyph fixing at work.
class DemoHindi : public engine::Component {
 public:
  engine::Ref<CharReplacerHindi> HindiInput;
  engine::Ref<CharReplacerHindi> _Text;
  engine::Ref<engine::Text> Hindi;
  engine::Ref<engine::Text> GetTexts;

  void Start() override;
  void GetInputText();
  void GetTextToAnother();
  void updatetextinruntime();

  const engine::MethodTable* Methods() const override;
};
