#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

namespace detail {
// Shared by an object and every handle to it; cleared when the object is finally destroyed.
struct Life {
  bool alive = true;
};
}  // namespace detail

// Base of everything that lives in a scene: game objects and their components.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::int64_t GetInstanceID() const { return id_; }
  // True once Destroy has been asked for (the object still exists until the end of the frame).
  bool IsDestroying() const { return destroying_; }

  const std::shared_ptr<detail::Life>& life() const { return life_; }

 private:
  friend class Runtime;
  std::int64_t id_;
  bool destroying_ = false;
  std::shared_ptr<detail::Life> life_;
};

// A handle to an object or component that reads as null once its target is destroyed.
// Fields that refer to other objects are Refs; raw pointers live only for one call.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : ptr_(target) {
    if (target) life_ = target->life();
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

  Ref& operator=(T* target) { return *this = Ref(target); }
  Ref& operator=(std::nullptr_t) {
    ptr_ = nullptr;
    life_.reset();
    return *this;
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

  // Downcast; null when the target is not a U.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<detail::Life> life_;
};

}  // namespace engine
