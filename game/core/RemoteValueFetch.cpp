#include "core/RemoteValueFetch.h"

#include "engine/core/ProcessStatics.h"

namespace {
const bool registered = engine::ProcessStatics::Register([] {
  RemoteValueFetch::HelmetNumber = 0;
  RemoteValueFetch::JackerNumber = 0;
});
}

void RemoteValueFetch::UpdateGameNumber() {}
