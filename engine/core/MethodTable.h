#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Component;

// The argument an animation event may carry to the method it names.
using MethodArg = std::variant<std::monostate, int, float, std::string>;

// A class's table of methods callable by name: delayed calls (Invoke), animation events,
// messages and button bindings all resolve names through it.
class MethodTable {
 public:
  using Call = std::function<void(Component&, const MethodArg&)>;

  template <class T>
  MethodTable& Add(std::string name, void (T::*method)()) {
    entries_.push_back({std::move(name), [method](Component& c, const MethodArg&) {
                          (static_cast<T&>(c).*method)();
                        }});
    return *this;
  }
  template <class T, class A>
  MethodTable& Add(std::string name, void (T::*method)(A)) {
    using Plain = std::remove_cvref_t<A>;
    entries_.push_back({std::move(name), [method](Component& c, const MethodArg& arg) {
                          const Plain* value = std::get_if<Plain>(&arg);
                          (static_cast<T&>(c).*method)(value ? *value : Plain{});
                        }});
    return *this;
  }
  // Includes every method of a base class's table.
  MethodTable& Inherit(const MethodTable* base) {
    if (base) entries_.insert(entries_.end(), base->entries_.begin(), base->entries_.end());
    return *this;
  }

  const Call* Find(std::string_view name) const {
    for (const auto& e : entries_)
      if (e.name == name) return &e.call;
    return nullptr;
  }

 private:
  struct Entry {
    std::string name;
    Call call;
  };
  std::vector<Entry> entries_;
};

}  // namespace engine
