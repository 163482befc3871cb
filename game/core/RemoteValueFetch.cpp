#include "core/RemoteValueFetch.h"

#include "engine/core/ProcessStatics.h"

int RemoteValueFetch::HelmetNumber = 0;
int RemoteValueFetch::JackerNumber = 0;
int RemoteValueFetch::GrenadesNumber = 0;

namespace {
const bool registered = engine::ProcessStatics::Register([] {
  RemoteValueFetch::HelmetNumber = 0;
  RemoteValueFetch::JackerNumber = 0;
  RemoteValueFetch::GrenadesNumber = 0;
});
}

void RemoteValueFetch::UpdateGameNumber() {}
