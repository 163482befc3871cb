#pragma once

#include "engine/core/Component.h"

// A crash-report test hook: raises a test exception on the first call and every 121st after.
class CrashTesterFirebaseTorvik : public engine::Component {
 public:
  static constexpr const char* kMessage = "test exception please ignore";

  int updatesBeforeException = 0;

  void Start() override { updatesBeforeException = 0; }
  void throwExceptionEvery60Updates();
  const engine::MethodTable* Methods() const override;
};
