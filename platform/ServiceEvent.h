#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace platform {

// An event a service raises on the main thread (ad rewarded, fetch completed, language
// changed...). Listeners run in the order they were added and are removed by the token Add
// gave. A listener that throws is logged and the others still hear the event: one faulty
// listener must not keep the rest, or the service, from going on. Listeners added while the
// event is being raised hear it from the next raise; a removed one is never called again.
template <class... Args>
class ServiceEvent {
 public:
  using Handler = std::function<void(const Args&...)>;

  ServiceEvent() = default;
  explicit ServiceEvent(std::string name) : name_(std::move(name)) {}

  std::uint64_t Add(Handler handler) {
    handlers_.push_back({++lastId_, std::move(handler)});
    return lastId_;
  }
  void Remove(std::uint64_t token) {
    std::erase_if(handlers_, [token](const Entry& e) { return e.id == token; });
  }
  void Clear() { handlers_.clear(); }
  std::size_t size() const { return handlers_.size(); }

  void Raise(const Args&... args) const {
    std::vector<std::uint64_t> tokens;
    tokens.reserve(handlers_.size());
    for (const auto& e : handlers_) tokens.push_back(e.id);
    for (std::uint64_t token : tokens) {
      Handler call = Find(token);
      if (!call) continue;
      try {
        call(args...);
      } catch (const std::exception& ex) {
        engine::Log::Error(Describe() + ": a listener failed: " + ex.what());
      } catch (...) {
        engine::Log::Error(Describe() + ": a listener failed");
      }
    }
  }

 private:
  struct Entry {
    std::uint64_t id;
    Handler handler;
  };
  Handler Find(std::uint64_t token) const {
    for (const auto& e : handlers_)
      if (e.id == token) return e.handler;
    return nullptr;
  }
  std::string Describe() const { return name_.empty() ? std::string("event") : name_; }

  std::vector<Entry> handlers_;
  std::uint64_t lastId_ = 0;
  std::string name_;
};

}  // namespace platform
