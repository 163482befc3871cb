#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace platform {

// An event a service raises on the main thread (ad rewarded, fetch completed...). Handlers run
// in the order they were added. A handler that throws is logged and dropped for that call only:
// one faulty listener must not keep the others, or the service, from going on.
template <class... Args>
class ServiceEvent {
 public:
  using Handler = std::function<void(Args...)>;

  explicit ServiceEvent(std::string name) : name_(std::move(name)) {}

  // Returns a token for Remove.
  std::uint64_t Add(Handler handler) {
    handlers_.push_back({++lastId_, std::move(handler)});
    return lastId_;
  }
  void Remove(std::uint64_t token) {
    std::erase_if(handlers_, [token](const Entry& e) { return e.id == token; });
  }
  void Clear() { handlers_.clear(); }
  std::size_t count() const { return handlers_.size(); }

  void Raise(Args... args) const {
    // A handler may add or remove handlers; this call goes to the ones there when it started.
    const auto snapshot = handlers_;
    for (const auto& entry : snapshot) {
      if (!entry.handler) continue;
      try {
        entry.handler(args...);
      } catch (const std::exception& e) {
        engine::Log::Error(name_ + ": a handler failed: " + e.what());
      } catch (...) {
        engine::Log::Error(name_ + ": a handler failed");
      }
    }
  }

 private:
  struct Entry {
    std::uint64_t id;
    Handler handler;
  };
  std::string name_;
  std::vector<Entry> handlers_;
  std::uint64_t lastId_ = 0;
};

}  // namespace platform
