/*
 * Holds two process-wide values, with a registered callback that puts both back to their defaults;
 * a failed review replaces the level in memory and in Prefs together.
 */
#include "services/RemoteConfigValues.h"

#include "engine/core/ProcessStatics.h"
#include "engine/storage/Prefs.h"

bool RemoteConfigValues::ShowAdBeforeGameStarts = false;
int RemoteConfigValues::AskForReviewAtLevel = 0;

namespace {
const bool registered = engine::ProcessStatics::Register([] {
  RemoteConfigValues::ShowAdBeforeGameStarts = false;
  RemoteConfigValues::AskForReviewAtLevel = 0;
});
}  // namespace

void RemoteConfigValues::AskReviewFailed(int val) {
  AskForReviewAtLevel = val;
  engine::Prefs::SetInt(_askReviewAtLevel, val);
}
