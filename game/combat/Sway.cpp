/*
 * Copies the initial sway amounts and local position into fields.
 */
#include "combat/Sway.h"

#include "engine/core/Transform.h"

namespace Ostrel {

void Sway::Start() {
  startX = xSwayAmount;
  startY = ySwayAmount;
  def = transform()->localPosition();
}

}  // namespace Ostrel
