#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}
class CharReplacerHindi;

// Shows a drop-down's converted Hindi caption on a text of its own.
class DropDownHindi : public engine::Component {
 public:
  engine::Ref<engine::Text> Hinditext;
  engine::Ref<CharReplacerHindi> _HindiDropdown;

  // Bound to the drop-down's change in the scene.
  void GetHindiText();

  const engine::MethodTable* Methods() const override;
};
