#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/ReusableSnapshot.h"

namespace engine {

// The components of one kind that exist, for the engine system that advances them each frame.
// Components add themselves when made and remove themselves when freed; the system walks a
// snapshot of handles, so a component freed or made during the walk is safe.
template <class T>
class LiveSet {
 public:
  static void Add(T* item) { items().push_back(item); }
  static void Remove(T* item) { std::erase(items(), item); }
  static ReusableSnapshot<Ref<T>> Snapshot() { return ReusableSnapshot<Ref<T>>(items()); }
  static std::size_t size() { return items().size(); }

 private:
  // Never freed: components still alive when the program exits are freed after the statics,
  // and each removes itself from here.
  static std::vector<T*>& items() {
    static auto* v = new std::vector<T*>;
    return *v;
  }
};

}  // namespace engine
