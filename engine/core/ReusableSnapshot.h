#pragma once

#include <memory>
#include <vector>

namespace engine {

// A copy of a list for a walk that the walk itself may change (a hook adds or frees items).
// The copy's storage comes back for the next walk, so a walk every frame allocates nothing once
// the storage has grown; walks nested inside one another each get their own.
template <class T>
class ReusableSnapshot {
 public:
  template <class Range>
  explicit ReusableSnapshot(const Range& from) : items_(Acquire()) {
    items_->assign(from.begin(), from.end());
  }
  // An empty list, filled by the walk's owner.
  ReusableSnapshot() : items_(Acquire()) {}
  ~ReusableSnapshot() {
    items_->clear();
    spare().push_back(std::move(items_));
  }
  ReusableSnapshot(const ReusableSnapshot&) = delete;
  ReusableSnapshot& operator=(const ReusableSnapshot&) = delete;

  auto begin() { return items_->begin(); }
  auto end() { return items_->end(); }
  std::size_t size() const { return items_->size(); }
  bool empty() const { return items_->empty(); }
  void push_back(const T& item) { items_->push_back(item); }

 private:
  static std::vector<std::unique_ptr<std::vector<T>>>& spare() {
    static std::vector<std::unique_ptr<std::vector<T>>> s;
    return s;
  }
  static std::unique_ptr<std::vector<T>> Acquire() {
    auto& s = spare();
    if (s.empty()) return std::make_unique<std::vector<T>>();
    auto items = std::move(s.back());
    s.pop_back();
    return items;
  }
  std::unique_ptr<std::vector<T>> items_;
};

}  // namespace engine
