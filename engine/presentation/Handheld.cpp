/*
 * Counts vibration requests in a static counter and registers a hook that zeroes it.
 */
#include "engine/presentation/Handheld.h"

#include "engine/core/ProcessStatics.h"

namespace engine {

int Handheld::count_ = 0;

namespace {
const bool registered = ProcessStatics::Register([] { Handheld::Reset(); });
}

void Handheld::Vibrate() {
  (void)registered;
  ++count_;
}

}  // namespace engine
