#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "platform/NativeClass.h"

// Starts the platform's not-responding watchdog from the home page; test buttons drive it.
class DontReportAnrTest : public engine::Component {
 public:
  static constexpr const char* kSupervisorClass = "ANRSupervisor";

  static engine::Ref<DontReportAnrTest> Instance;
  static DontReportAnrTest* GetInstance();
  static bool IsCreated;

  bool IsHomePageInstance = false;
  platform::NativeClass ANRSupervisor;

  void Awake() override;
  void Start() override;
  void OnTestButtonClicked();
  void StartTestingANR();
  void StopTestingANR();
  const engine::MethodTable* Methods() const override;
};
