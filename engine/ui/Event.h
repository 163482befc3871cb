#pragma once

#include <exception>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"

namespace engine {

// A widget's event (a button's click, a slider's change...): code listeners, and bindings set in
// a scene that call a component's method by name through its method table. Invoke calls every
// listener in the order added; a listener that throws is logged and the others still run. A
// listener added or removed during Invoke takes effect from the next Invoke. A binding whose
// component is gone is skipped.
template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  // Returns an id for RemoveListener.
  int AddListener(Listener listener) {
    entries_.push_back({++lastId_, std::move(listener), {}, {}});
    return lastId_;
  }
  // Calls `method` on `target` (the event's argument, when it is an int, float, bool or string,
  // is passed to a method that takes one).
  int AddListener(Ref<Component> target, std::string method) {
    entries_.push_back({++lastId_, {}, target, std::move(method)});
    return lastId_;
  }
  void RemoveListener(int id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { entries_.clear(); }
  int listenerCount() const { return static_cast<int>(entries_.size()); }

  void Invoke(Args... args) const {
    std::vector<Entry> snapshot = entries_;
    for (const Entry& e : snapshot) {
      try {
        if (e.call) {
          e.call(args...);
        } else if (Component* c = e.target.get()) {
          c->CallMethod(e.method, ToArg(args...));
        }
      } catch (const std::exception& ex) {
        Log::Error(std::string("event listener failed: ") + ex.what());
      } catch (...) {
        Log::Error("event listener failed");
      }
    }
  }

 private:
  struct Entry {
    int id;
    Listener call;
    Ref<Component> target;
    std::string method;
  };

  static MethodArg ToArg() { return {}; }
  template <class A>
  static MethodArg ToArg(const A& a) {
    using T = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<T, bool>)
      return MethodArg(a ? 1 : 0);
    else if constexpr (std::is_integral_v<T>)
      return MethodArg(static_cast<int>(a));
    else if constexpr (std::is_floating_point_v<T>)
      return MethodArg(static_cast<float>(a));
    else if constexpr (std::is_convertible_v<T, std::string>)
      return MethodArg(std::string(a));
    else
      return {};
  }
  template <class A, class B, class... Rest>
  static MethodArg ToArg(const A&, const B&, const Rest&...) {
    return {};
  }

  std::vector<Entry> entries_;
  int lastId_ = 0;
};

}  // namespace engine
