/*
 * Finds the vehicle sound component on request and keeps it in a static that a registered callback
 * sets back to null.
 */
#include "missions/HelicopterAndCarSounds.h"

#include "engine/Engine.h"

engine::Ref<HelicopterAndCarSounds> HelicopterAndCarSounds::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { HelicopterAndCarSounds::Instance = nullptr; });
}  // namespace

HelicopterAndCarSounds* HelicopterAndCarSounds::GetInstance() {
  // An empty cache searches again, so an early call does not fix the answer at null.
  if (!Instance) Instance = engine::FindObjectOfType<HelicopterAndCarSounds>();
  return Instance.get();
}
