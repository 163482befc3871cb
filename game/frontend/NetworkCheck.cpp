/*
 * Queries the platform reachability service and turns anything thrown into false; only a
 * std::exception leaves a warning in the log.
 */
#include "frontend/NetworkCheck.h"

#include <exception>

#include "engine/core/Log.h"
#include "platform/IReachability.h"
#include "platform/Services.h"

bool NetworkCheck::IsReachable() {
  try {
    return platform::Services::Get<platform::IReachability>().IsReachable();
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("reachability: ") + e.what());
    return false;
  } catch (...) {
    return false;
  }
}
