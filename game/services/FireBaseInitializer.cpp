#include "services/FireBaseInitializer.h"

#include <memory>

#include "engine/Engine.h"
#include "platform/IAnalytics.h"
#include "platform/Services.h"

std::atomic<bool> FireBaseInitializer::IsInitialized{false};

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { FireBaseInitializer::IsInitialized = false; });
}  // namespace

void FireBaseInitializer::Start() {
  // The worker thread keeps its own share of the client: it never reads the service slots.
  std::shared_ptr<platform::IAnalytics> client = platform::Services::Shared<platform::IAnalytics>();
  try {
    client->CheckAndFixDependenciesAsync([client](platform::DependencyStatus) {
      try {
        client->DefaultApp();
        IsInitialized = true;
      } catch (...) {
        // The client did not start: the flag stays down and its waiters keep waiting.
      }
    });
  } catch (...) {
    engine::Log::Warning("FireBaseInitializer: the analytics check could not start");
  }
}
