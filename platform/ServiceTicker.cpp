#include "platform/ServiceTicker.h"

#include <exception>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace platform {

namespace {
// Never destroyed: a service kept in a static (the service slots) may end after this list
// would, and its registration still takes itself out.
std::map<std::uint64_t, std::function<void(float)>>& ticks() {
  static auto* t = new std::map<std::uint64_t, std::function<void(float)>>;
  return *t;
}

void RunTicks() {
  // A tick may register or remove services; run those present when the frame got here.
  // Kept between frames (a tick never runs the ticks again), so ticking allocates nothing.
  static std::vector<std::uint64_t> ids;
  ids.clear();
  for (const auto& [id, tick] : ticks()) ids.push_back(id);
  const float delta = engine::Time::unscaledDeltaTime;
  for (std::uint64_t id : ids) {
    auto it = ticks().find(id);
    if (it == ticks().end()) continue;
    auto tick = it->second;
    // Each service on its own: one that throws never stops the others.
    try {
      tick(delta);
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("service tick failed: ") + e.what());
    } catch (...) {
      engine::Log::Error("service tick failed with an unknown exception");
    }
  }
}
}  // namespace

ServiceTicker::Registration::~Registration() {
  ticks().erase(id_);
}

std::unique_ptr<ServiceTicker::Registration> ServiceTicker::Add(
    std::function<void(float realDelta)> tick) {
  static const bool registered = [] {
    engine::Runtime::RegisterSystem(engine::FramePhase::Advance, "platform.services", RunTicks);
    return true;
  }();
  (void)registered;
  static std::uint64_t lastId = 0;
  ticks()[++lastId] = std::move(tick);
  return std::make_unique<Registration>(lastId);
}

}  // namespace platform
