#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Component;

// Waits a coroutine can co_await. A wait of t resumes in the first frame whose clock has passed
// t; every wait but WaitForEndOfFrame and WaitForFixedUpdate resumes in a later frame.
struct NextFrame {};
struct WaitForSeconds {
  float seconds;
};
struct WaitForSecondsRealtime {
  float seconds;
};
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};
struct WaitUntil {
  std::function<bool()> predicate;
};
struct WaitWhile {
  std::function<bool()> predicate;
};

// Progress of a scene load (0..1; it holds at 0.9 while activation is not allowed).
class AsyncOperation {
 public:
  struct State {
    float progress = 0.f;
    bool isDone = false;
    bool allowSceneActivation = true;
  };
  AsyncOperation() : state_(std::make_shared<State>()) {}
  explicit AsyncOperation(std::shared_ptr<State> s) : state_(std::move(s)) {}
  float progress() const { return state_->progress; }
  bool isDone() const { return state_->isDone; }
  bool allowSceneActivation() const { return state_->allowSceneActivation; }
  void SetAllowSceneActivation(bool v) { state_->allowSceneActivation = v; }
  const std::shared_ptr<State>& state() const { return state_; }

 private:
  std::shared_ptr<State> state_;
};

// Identifies a running coroutine for StopCoroutine; empty when the start did nothing.
class CoroutineHandle {
 public:
  CoroutineHandle() = default;
  explicit CoroutineHandle(std::uint64_t id) : id_(id) {}
  std::uint64_t id() const { return id_; }
  explicit operator bool() const { return id_ != 0; }
  friend bool operator==(const CoroutineHandle&, const CoroutineHandle&) = default;

 private:
  std::uint64_t id_ = 0;
};

namespace detail {
// Coroutine frames come from size classes kept for reuse: a sequence started per shot or per
// hit allocates nothing once its size of frame has been freed before. Main thread only.
void* AllocateFrame(std::size_t size);
void FreeFrame(void* frame, std::size_t size) noexcept;

enum class WaitKind {
  None,
  NextFrame,
  GameTime,
  RealTime,
  EndOfFrame,
  FixedUpdate,
  Until,
  While,
  Task,
  Async
};
struct WaitState {
  WaitKind kind = WaitKind::None;
  double until = 0.0;
  int frame = 0;
  std::function<bool()> predicate;
  std::uint64_t task = 0;
  std::shared_ptr<AsyncOperation::State> async;
};
}  // namespace detail

// The return type of a timed sequence: a member function returning Coroutine, started with
// StartCoroutine. No capturing lambdas as coroutines, no reference parameters.
class Coroutine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct WaitAwaiter {
    promise_type* promise;
    detail::WaitState state;
    bool ready = false;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(std::coroutine_handle<>) { promise->wait = std::move(state); }
    void await_resume() const noexcept {}
  };

  struct promise_type {
    detail::WaitState wait;
    std::exception_ptr error;
    Component* owner = nullptr;
    std::uint64_t task = 0;

    static void* operator new(std::size_t size) { return detail::AllocateFrame(size); }
    static void operator delete(void* frame, std::size_t size) noexcept {
      detail::FreeFrame(frame, size);
    }

    Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    WaitAwaiter await_transform(NextFrame);
    WaitAwaiter await_transform(WaitForSeconds w);
    WaitAwaiter await_transform(WaitForSecondsRealtime w);
    WaitAwaiter await_transform(WaitForEndOfFrame);
    WaitAwaiter await_transform(WaitForFixedUpdate);
    WaitAwaiter await_transform(WaitUntil w);
    WaitAwaiter await_transform(WaitWhile w);
    WaitAwaiter await_transform(const AsyncOperation& op);
    // A nested sequence: started on the same component, waited for until it ends.
    WaitAwaiter await_transform(Coroutine&& child);
    WaitAwaiter await_transform(const CoroutineHandle& started);
  };

  Coroutine() = default;
  Coroutine(Coroutine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Coroutine& operator=(Coroutine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Coroutine() {
    if (handle_) handle_.destroy();
  }
  Handle Release() { return std::exchange(handle_, {}); }
  explicit operator bool() const { return static_cast<bool>(handle_); }

 private:
  explicit Coroutine(Handle h) : handle_(h) {}
  Handle handle_;
};

}  // namespace engine
