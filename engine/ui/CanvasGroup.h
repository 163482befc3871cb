#pragma once

#include "engine/core/Component.h"

namespace engine {

// Fades and locks a whole UI subtree. The effective values multiply (alpha) or combine (and)
// with the groups above, up to and including a group that ignores its parents.
class CanvasGroup : public Component {
 public:
  float alpha = 1.f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // Over every enabled group from `c`'s object up.
  static float EffectiveAlpha(const Component* c);
  static bool AllowsInteraction(const Component* c);
  static bool AllowsRaycasts(const Component* c);
};

}  // namespace engine
