#pragma once

#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace platform {

// An event a service raises on the main thread. Listeners are added with a token and removed
// with it; a listener that throws is logged and the others still hear the event. Listeners
// added or removed while the event is being raised take effect from the next raise, except
// that a removed listener is never called again.
template <class... Args>
class ServiceEvent {
 public:
  using Listener = std::function<void(const Args&...)>;

  int Add(Listener listener) {
    int token = ++lastToken_;
    listeners_.push_back({token, std::move(listener)});
    return token;
  }
  void Remove(int token) {
    std::erase_if(listeners_, [token](const Entry& e) { return e.token == token; });
  }
  std::size_t size() const { return listeners_.size(); }

  void Raise(const Args&... args) {
    std::vector<int> tokens;
    for (const auto& e : listeners_) tokens.push_back(e.token);
    for (int token : tokens) {
      Listener call = Find(token);
      if (!call) continue;
      try {
        call(args...);
      } catch (const std::exception& ex) {
        engine::Log::Error(std::string("event listener failed: ") + ex.what());
      } catch (...) {
        engine::Log::Error("event listener failed");
      }
    }
  }

 private:
  struct Entry {
    int token;
    Listener listener;
  };
  Listener Find(int token) const {
    for (const auto& e : listeners_)
      if (e.token == token) return e.listener;
    return nullptr;
  }
  std::vector<Entry> listeners_;
  int lastToken_ = 0;
};

}  // namespace platform
