/*
 * Drives the native ANR supervisor class by static calls. Awake keeps one component as Instance,
 * and on a home page instance Start takes the class handle, calls create if IsCreated is still
 * false, then calls start. OnTestButtonClicked relies on that handle, while StartTestingANR and
 * StopTestingANR look the class up themselves and so do not need Start to have run.
 */
#include "services/DontReportAnrTest.h"

#include "engine/Engine.h"
#include "engine/core/Runtime.h"

engine::Ref<DontReportAnrTest> DontReportAnrTest::Instance;
bool DontReportAnrTest::IsCreated = false;

namespace {
const bool registered = engine::ProcessStatics::Register([] {
  DontReportAnrTest::Instance = nullptr;
  DontReportAnrTest::IsCreated = false;
});
}  // namespace

DontReportAnrTest* DontReportAnrTest::GetInstance() {
  return engine::CachedInstance(Instance);
}

void DontReportAnrTest::Awake() {
  if (Instance && Instance.get() != this) {
    // Removes just this duplicate component, not its game object.
    engine::Destroy(this);
    return;
  }
  Instance = this;
}

void DontReportAnrTest::Start() {
  if (!IsHomePageInstance) return;
  ANRSupervisor = platform::NativeClass(kSupervisorClass);
  if (!IsCreated) {
    // Static, so a later home page instance skips create and calls start alone.
    IsCreated = true;
    ANRSupervisor.CallStatic("create");
  }
  ANRSupervisor.CallStatic("start");
}

void DontReportAnrTest::OnTestButtonClicked() {
  if (ANRSupervisor) ANRSupervisor.CallStatic("generateANROnMainThreadTEST");
}

void DontReportAnrTest::StartTestingANR() {
  platform::NativeClass(kSupervisorClass).CallStatic("start");
}

void DontReportAnrTest::StopTestingANR() {
  platform::NativeClass(kSupervisorClass).CallStatic("stop");
}

const engine::MethodTable* DontReportAnrTest::Methods() const {
  static const engine::MethodTable table =
      engine::MethodTable()
          .Add("OnTestButtonClicked", &DontReportAnrTest::OnTestButtonClicked)
          .Add("StartTestingANR", &DontReportAnrTest::StartTestingANR)
          .Add("StopTestingANR", &DontReportAnrTest::StopTestingANR);
  return &table;
}
