#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// The components of one kind that exist, for the engine system that advances them each frame.
// Components add themselves when made and remove themselves when freed; the system walks a
// snapshot of handles, so a component freed or made during the walk is safe.
template <class T>
class LiveSet {
 public:
  static void Add(T* item) { items().push_back(item); }
  static void Remove(T* item) { std::erase(items(), item); }
  static std::vector<Ref<T>> Snapshot() { return {items().begin(), items().end()}; }
  static std::size_t size() { return items().size(); }

 private:
  static std::vector<T*>& items() {
    static std::vector<T*> v;
    return v;
  }
};

}  // namespace engine
