/*
 * Finds the ad request handler on demand, caches it and registers a reset of the static state.
 */
#include "services/AdRequestHandler.h"

#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"

namespace Zelkora::AdManager {

engine::Ref<AdRequestHandler> AdRequestHandler::_instance;
float AdRequestHandler::LastAdViewedTime = 0.f;

namespace {
const bool registered = engine::ProcessStatics::Register([] {
  AdRequestHandler::_instance = nullptr;
  AdRequestHandler::LastAdViewedTime = 0.f;
});
}

AdRequestHandler* AdRequestHandler::GetInstance() {
  // Searches again while nothing is cached, so callers may get null.
  if (!_instance) _instance = engine::FindObjectOfType<AdRequestHandler>();
  return _instance.get();
}

}  // namespace Zelkora::AdManager
