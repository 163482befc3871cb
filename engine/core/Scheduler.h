#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Coroutine.h"

namespace engine {

class Component;

// Runs the coroutines of every component, phase by phase.
class CoroutineScheduler {
 public:
  ~CoroutineScheduler();

  // Runs the routine synchronously up to its first wait; 0 when it finished at once.
  std::uint64_t Start(Component* owner, Coroutine routine, std::uint64_t parent = 0);
  void Stop(std::uint64_t id);
  void StopAll(const Component* owner);
  bool IsRunning(std::uint64_t id) const;

  // Resumes every coroutine waiting on one of the given kinds whose wait is over.
  void ResumeFrameWaits();
  void ResumeFixedUpdateWaits();
  void ResumeEndOfFrameWaits();
  // Frees stopped and finished coroutines that are not executing.
  void Sweep();
  void Clear();
  std::size_t count() const { return tasks_.size(); }

 private:
  struct Task {
    std::uint64_t id;
    std::uint64_t parent;
    Component* owner;
    Coroutine::Handle handle;
    bool stopped = false;
    bool done = false;
    int running = 0;
    // The phase-bound wait this task is counted under (None when it is not).
    detail::WaitKind counted = detail::WaitKind::None;
  };
  void Resume(Task& t);
  Task* Find(std::uint64_t id);
  const Task* Find(std::uint64_t id) const;
  bool WaitOver(const Task& t, bool endOfFrame, bool fixed) const;
  void ResumeWaiting(bool endOfFrame, bool fixed);
  void Count(Task& t, int by);
  void MarkStopped(Task& t);

  std::vector<std::unique_ptr<Task>> tasks_;
  std::vector<std::unique_ptr<Task>> spareTasks_;
  std::uint64_t nextId_ = 1;
  int depth_ = 0;
  // Tasks asleep on a fixed step or on the end of the frame: those phases have nothing to
  // look at while none is, which is most of the time.
  int fixedWaiters_ = 0;
  int endOfFrameWaiters_ = 0;
  // A task stopped or finished since the last sweep: until then a sweep has nothing to free.
  bool sweepDue_ = false;
};

// Delayed calls of a component's methods by name, on the game clock.
class InvokeScheduler {
 public:
  void Add(Component* owner, std::string_view method, float delay, float rate, bool repeating);
  void Cancel(const Component* owner);
  void Cancel(const Component* owner, std::string_view method);
  bool IsInvoking(const Component* owner) const;
  bool IsInvoking(const Component* owner, std::string_view method) const;
  void RunDue();
  void Clear() { entries_.clear(); }

 private:
  struct Entry {
    Component* owner;
    std::string method;
    double due;
    float rate;
    bool repeating;
    std::uint64_t order;
    bool cancelled = false;
  };
  std::vector<Entry> entries_;
  std::vector<std::size_t> due_;
  std::uint64_t nextOrder_ = 0;
};

}  // namespace engine
