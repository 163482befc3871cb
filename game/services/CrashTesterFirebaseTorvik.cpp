/*
 * Throws a test exception from a countdown that each call in between lowers by one.
 */
#include "services/CrashTesterFirebaseTorvik.h"

#include <stdexcept>

#include "engine/Engine.h"

void CrashTesterFirebaseTorvik::throwExceptionEvery60Updates() {
  if (updatesBeforeException <= 0) {
    // Reset before the throw, since nothing after it runs; the next 120 calls then count down to
    // 0.
    updatesBeforeException = 120;
    throw std::runtime_error(kMessage);
  }
  --updatesBeforeException;
}

const engine::MethodTable* CrashTesterFirebaseTorvik::Methods() const {
  static const engine::MethodTable table = engine::MethodTable().Add(
      "throwExceptionEvery60Updates", &CrashTesterFirebaseTorvik::throwExceptionEvery60Updates);
  return &table;
}
