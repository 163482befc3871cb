/*
 * Uses the component's own transform when none was assigned.
 */
#include "combat/HIdingSpot.h"

#include "engine/Engine.h"

void HIdingSpot::Awake() {
  if (!Transform) Transform = transform();
}
