#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// The components of one kind that exist, for the engine system that advances them each frame.
// Components add themselves when made and remove themselves when freed. A walk visits the
// items that were there when it began, in order: one made during the walk waits for the next
// walk, and one freed during the walk leaves a hole that is skipped (and closed when the walk
// ends), so no item moves while the walk goes on and no handle has to be copied per item.
template <class T>
class LiveSet {
 public:
  static void Add(T* item) { state().items.push_back(item); }
  static void Remove(T* item) {
    State& s = state();
    if (s.walking == 0) {
      std::erase(s.items, item);
      return;
    }
    auto it = std::find(s.items.begin(), s.items.end(), item);
    if (it == s.items.end()) return;
    *it = nullptr;
    s.holes = true;
  }
  // Calls f for every item still alive (destroyed ones waiting to be freed read as dead, as
  // a handle to them would).
  template <class F>
  static void ForEach(F&& f) {
    State& s = state();
    Walk walk(s);
    const std::size_t n = s.items.size();
    for (std::size_t i = 0; i < n; ++i) {
      T* item = s.items[i];
      if (item && item->life()->alive) f(*item);
    }
  }
  static std::size_t size() {
    const State& s = state();
    return s.holes
               ? s.items.size() -
                     static_cast<std::size_t>(std::count(s.items.begin(), s.items.end(), nullptr))
               : s.items.size();
  }

 private:
  struct State {
    std::vector<T*> items;
    int walking = 0;
    bool holes = false;
  };
  // Closes the holes when the outermost walk ends, however it ends.
  struct Walk {
    State& s;
    explicit Walk(State& state) : s(state) { ++s.walking; }
    ~Walk() {
      if (--s.walking == 0 && s.holes) {
        std::erase(s.items, nullptr);
        s.holes = false;
      }
    }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;
  };
  // Never freed: components still alive when the program exits are freed after the statics,
  // and each removes itself from here.
  static State& state() {
    static auto* s = new State;
    return *s;
  }
};

}  // namespace engine
