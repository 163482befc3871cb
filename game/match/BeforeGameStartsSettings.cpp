/*
 * Gives access to the scene's controller through a cached reference; the search runs again when
 * that reference is empty, and the result is null if none is found.
 */
#include "match/BeforeGameStartsSettings.h"

#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"

engine::Ref<BeforeGameStartsSettings> BeforeGameStartsSettings::Instance;

namespace {
// Drops the cached reference along with the other process-wide state.
const bool registered =
    engine::ProcessStatics::Register([] { BeforeGameStartsSettings::Instance = nullptr; });
}

BeforeGameStartsSettings* BeforeGameStartsSettings::GetInstance() {
  if (!Instance) Instance = engine::FindObjectOfType<BeforeGameStartsSettings>();
  return Instance.get();
}

void BeforeGameStartsSettings::UpdateTextAndGold(bool /*IsCash*/) {}

void BeforeGameStartsSettings::PlayUnlockedAnimationAudio() {}
