/*
 * Defines the listener's process-wide volume and pause flag and registers the callback that
 * restores their defaults.
 */
#include "engine/presentation/AudioListener.h"

#include "engine/core/ProcessStatics.h"

namespace engine {

float AudioListener::volume = 1.f;
bool AudioListener::pause = false;

namespace {
const bool registered = ProcessStatics::Register([] { AudioListener::ResetStatics(); });
}

}  // namespace engine
