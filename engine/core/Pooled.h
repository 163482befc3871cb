#pragma once

#include <memory>
#include <vector>

namespace engine {

// A T borrowed for the length of a scope from a free list of its kind: what it grew (a vector's
// capacity) stays for the next borrower, so scratch space used every frame allocates nothing
// once warm. Nested scopes each borrow their own. Main thread only. The borrower resets it.
template <class T>
class Pooled {
 public:
  Pooled() : item_(Acquire()) {}
  ~Pooled() { spare().push_back(std::move(item_)); }
  Pooled(const Pooled&) = delete;
  Pooled& operator=(const Pooled&) = delete;

  T& operator*() { return *item_; }
  T* operator->() { return item_.get(); }

 private:
  static std::vector<std::unique_ptr<T>>& spare() {
    static std::vector<std::unique_ptr<T>> s;
    return s;
  }
  static std::unique_ptr<T> Acquire() {
    auto& s = spare();
    if (s.empty()) return std::make_unique<T>();
    auto item = std::move(s.back());
    s.pop_back();
    return item;
  }
  std::unique_ptr<T> item_;
};

}  // namespace engine
