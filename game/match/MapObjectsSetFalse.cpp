/*
 * Switches off each listed object when enabled, skipping empty references.
 */
#include "match/MapObjectsSetFalse.h"

#include "engine/core/GameObject.h"

void MapObjectsSetFalse::OnEnable() {
  for (auto& g : ObjectsToSetFalse)
    if (g) g->SetActive(false);
}
