/*
 * Resumes coroutines as their waits end and calls component methods by name when their delay has
 * passed, both on the clocks in Time. Start runs a routine up to its first wait; the phase calls
 * then go through ResumeWaiting, WaitOver and Resume, and a task that finishes wakes those waiting
 * on it. Stopping or finishing only flags a task: Sweep destroys its frame once depth_ shows that
 * no coroutine is executing. Invokes work alike, with Cancel setting a flag and RunDue erasing
 * flagged entries at its end.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// Clock comparisons allow for the rounding of summed frame lengths.
constexpr double kClockSlack = 1e-7;

std::string DescribeError(const std::exception_ptr& e) {
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    return ex.what();
  } catch (...) {
    return "unknown exception";
  }
}
}  // namespace

namespace detail {
namespace {
constexpr std::size_t kFrameGrain = 64;
constexpr std::size_t kFrameClasses = 64;  // frames up to 4 KB are kept
constexpr std::size_t kKeptPerClass = 512;
std::vector<void*>& spareFrames(std::size_t sizeClass) {
  // Never destroyed: frames may be freed by statics ending after this would.
  static auto* spare = new std::vector<void*>[kFrameClasses];
  return spare[sizeClass];
}
}  // namespace

void* AllocateFrame(std::size_t size) {
  // Rounds up to whole grains: 100 bytes give class 2, a block of 128 that later serves any frame
  // of 65 to 128 bytes. From 4033 bytes the class is 64 and the frame goes straight to the heap.
  std::size_t sizeClass = (size + kFrameGrain - 1) / kFrameGrain;
  if (sizeClass >= kFrameClasses) return ::operator new(size);
  auto& spare = spareFrames(sizeClass);
  if (spare.empty()) return ::operator new(sizeClass* kFrameGrain);
  void* frame = spare.back();
  spare.pop_back();
  return frame;
}

void FreeFrame(void* frame, std::size_t size) noexcept {
  // The size must be the one given to AllocateFrame, since the class decides how large the next
  // user takes the block to be.
  std::size_t sizeClass = (size + kFrameGrain - 1) / kFrameGrain;
  if (sizeClass >= kFrameClasses) {
    ::operator delete(frame);
    return;
  }
  auto& spare = spareFrames(sizeClass);
  if (spare.size() >= kKeptPerClass) {
    ::operator delete(frame);
    return;
  }
  // Capacity for the list was reserved when the class was first used, so this cannot throw.
  if (spare.capacity() == 0) {
    try {
      spare.reserve(kKeptPerClass);
    } catch (...) {
      ::operator delete(frame);
      return;
    }
  }
  spare.push_back(frame);
}
}  // namespace detail

CoroutineScheduler::~CoroutineScheduler() {
  Clear();
}

std::uint64_t CoroutineScheduler::Start(Component* owner, Coroutine routine, std::uint64_t parent) {
  Coroutine::Handle h = routine.Release();
  if (!h) return 0;
  std::unique_ptr<Task> task;
  if (spareTasks_.empty()) {
    task = std::make_unique<Task>();
  } else {
    task = std::move(spareTasks_.back());
    spareTasks_.pop_back();
  }
  *task = Task{nextId_++, parent, owner, h};
  h.promise().owner = owner;
  h.promise().task = task->id;
  Task* t = task.get();
  // Listed before it runs, so the body can already look up or stop its own task.
  tasks_.push_back(std::move(task));
  Resume(*t);
  return t->done ? 0 : t->id;
}

void CoroutineScheduler::Count(Task& t, int by) {
  if (t.counted == detail::WaitKind::FixedUpdate) fixedWaiters_ += by;
  if (t.counted == detail::WaitKind::EndOfFrame) endOfFrameWaiters_ += by;
}

void CoroutineScheduler::MarkStopped(Task& t) {
  t.stopped = true;
  sweepDue_ = true;
}

void CoroutineScheduler::Resume(Task& t) {
  std::uint64_t id = t.id;
  Count(t, -1);
  t.counted = detail::WaitKind::None;
  ++t.running;
  ++depth_;
  // Cleared so that a routine which is executing no longer matches its old wait in the loop below
  // or in a nested Resume.
  t.handle.promise().wait = {};
  t.handle.resume();
  --depth_;
  // `t` stays valid: tasks are only freed by Sweep, which never runs inside a resumption.
  --t.running;
  if (!t.handle.done()) {
    detail::WaitKind kind = t.handle.promise().wait.kind;
    if (kind == detail::WaitKind::FixedUpdate || kind == detail::WaitKind::EndOfFrame) {
      t.counted = kind;
      Count(t, 1);
    }
    return;
  }
  t.done = true;
  sweepDue_ = true;
  if (t.handle.promise().error)
    Log::Error("coroutine failed: " + DescribeError(t.handle.promise().error));
  // A parent waiting on this one goes on at once.
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    Task& w = *tasks_[i];
    if (!w.stopped && !w.done && w.running == 0 && !w.owner->IsDestroying() &&
        w.handle.promise().wait.kind == detail::WaitKind::Task &&
        w.handle.promise().wait.task == id)
      Resume(w);
  }
}

CoroutineScheduler::Task* CoroutineScheduler::Find(std::uint64_t id) {
  for (auto& t : tasks_)
    if (t->id == id) return t.get();
  return nullptr;
}
const CoroutineScheduler::Task* CoroutineScheduler::Find(std::uint64_t id) const {
  for (const auto& t : tasks_)
    if (t->id == id) return t.get();
  return nullptr;
}

bool CoroutineScheduler::IsRunning(std::uint64_t id) const {
  const Task* t = Find(id);
  return t && !t->stopped && !t->done;
}

void CoroutineScheduler::Stop(std::uint64_t id) {
  Task* t = Find(id);
  if (!t || t->stopped) return;
  // Marked before its children are visited, so the recursion meets each task once. The frame stays
  // until a sweep, so a routine that stops itself still runs on to its next suspension.
  MarkStopped(*t);
  // Nested sequences belong to the one that waits on them.
  for (auto& c : tasks_)
    if (c->parent == id) Stop(c->id);
}

void CoroutineScheduler::StopAll(const Component* owner) {
  for (auto& t : tasks_)
    if (t->owner == owner) MarkStopped(*t);
}

bool CoroutineScheduler::WaitOver(const Task& t, bool endOfFrame, bool fixed) const {
  const detail::WaitState& w = t.handle.promise().wait;
  using K = detail::WaitKind;
  if (endOfFrame) return w.kind == K::EndOfFrame;
  if (fixed) return w.kind == K::FixedUpdate;
  // The remaining kinds need a later frame than the one stored in the wait, even when their time
  // is already up.
  if (Time::frameCount <= w.frame) return false;
  switch (w.kind) {
    case K::None:
    case K::NextFrame:
      return true;
    case K::GameTime:
      // Ten steps of 0.1 sum to 0.9999999999999999; the slack lets that pass for a wait until 1.0,
      // which would otherwise last a frame longer.
      return Time::timeExact + kClockSlack >= w.until;
    case K::RealTime:
      return Time::unscaledTimeExact + kClockSlack >= w.until;
    case K::Until:
      return !w.predicate || w.predicate();
    case K::While:
      return !w.predicate || !w.predicate();
    case K::Task:
      // Resume wakes waiters only when a task finishes. A task that was stopped, or is already
      // swept, is noticed here on a frame pass.
      return !IsRunning(w.task);
    case K::Async:
      return !w.async || w.async->isDone;
    case K::EndOfFrame:
    case K::FixedUpdate:
      return false;
  }
  return false;
}

void CoroutineScheduler::ResumeWaiting(bool endOfFrame, bool fixed) {
  // A fixed step or the end of a frame resumes only the tasks asleep on it (and, through
  // them, the ones waiting on those): with none asleep on it, the walk would find nothing.
  bool nobody = endOfFrame ? endOfFrameWaiters_ == 0 : fixed && fixedWaiters_ == 0;
  // Fixed before the walk, so tasks started during this pass are left for a later one; the second
  // bound of the loop covers a list that got shorter.
  std::size_t n = nobody ? 0 : tasks_.size();
  for (std::size_t i = 0; i < n && i < tasks_.size(); ++i) {
    Task& t = *tasks_[i];
    if (t.stopped || t.done || t.running) continue;
    // Like its updates: an owner marked for destruction is not resumed any more.
    if (t.owner->IsDestroying()) continue;
    bool over = false;
    try {
      over = WaitOver(t, endOfFrame, fixed);
    } catch (...) {
      Log::Error("coroutine wait predicate failed: " + DescribeError(std::current_exception()));
      MarkStopped(t);
    }
    if (over) Resume(t);
  }
  if (depth_ == 0) Sweep();
}

void CoroutineScheduler::ResumeFrameWaits() {
  ResumeWaiting(false, false);
}
void CoroutineScheduler::ResumeFixedUpdateWaits() {
  ResumeWaiting(false, true);
}
void CoroutineScheduler::ResumeEndOfFrameWaits() {
  ResumeWaiting(true, false);
}

void CoroutineScheduler::Sweep() {
  if (depth_ != 0 || !sweepDue_) return;
  sweepDue_ = false;
  // Finished tasks keep their storage for the next start.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    std::unique_ptr<Task>& t = tasks_[i];
    if ((t->stopped || t->done) && t->running == 0) {
      // A task stopped while asleep is still counted. Left so, the waiter counts would never
      // return to zero and idle phases would walk the list for nothing.
      Count(*t, -1);
      t->counted = detail::WaitKind::None;
      t->handle.destroy();
      spareTasks_.push_back(std::move(t));
    } else {
      if (t->stopped || t->done) sweepDue_ = true;
      if (kept != i) tasks_[kept] = std::move(t);
      ++kept;
    }
  }
  tasks_.resize(kept);
}

void CoroutineScheduler::Clear() {
  for (auto& t : tasks_) MarkStopped(*t);
  // With depth_ and running at zero, Sweep takes every task. Call this only while none is
  // executing, because destroying a coroutine that is not suspended is undefined.
  depth_ = 0;
  for (auto& t : tasks_) t->running = 0;
  Sweep();
}

void InvokeScheduler::Add(Component* owner, std::string_view method, float delay, float rate,
                          bool repeating) {
  // A negative delay counts as zero. The order number settles ties in RunDue, so calls due at the
  // same time run in the order they were added.
  entries_.push_back(Entry{owner, std::string(method), Time::timeExact + std::max(0.f, delay), rate,
                           repeating, nextOrder_++});
}

void InvokeScheduler::Cancel(const Component* owner) {
  // Only flagged, because a method called by RunDue may cancel while RunDue still holds indices
  // into entries_.
  for (auto& e : entries_)
    if (e.owner == owner) e.cancelled = true;
}

void InvokeScheduler::Cancel(const Component* owner, std::string_view method) {
  for (auto& e : entries_)
    if (e.owner == owner && e.method == method) e.cancelled = true;
}

bool InvokeScheduler::IsInvoking(const Component* owner) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.owner == owner && !e.cancelled; });
}

bool InvokeScheduler::IsInvoking(const Component* owner, std::string_view method) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return e.owner == owner && e.method == method && !e.cancelled;
  });
}

void InvokeScheduler::RunDue() {
  std::vector<std::size_t>& due = due_;
  due.clear();
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (!entries_[i].cancelled && Time::timeExact + kClockSlack >= entries_[i].due)
      due.push_back(i);
  std::sort(due.begin(), due.end(), [&](std::size_t a, std::size_t b) {
    const Entry &x = entries_[a], &y = entries_[b];
    return x.due != y.due ? x.due < y.due : x.order < y.order;
  });
  // Calls may add entries: work from copies and keep indices stable until the sweep.
  for (std::size_t i : due) {
    Entry e = entries_[i];
    // The flag is read from the list because an earlier call of this same pass may have cancelled
    // the entry.
    if (entries_[i].cancelled || e.owner->IsDestroying()) continue;
    if (e.repeating && e.rate > 0.f) {
      // Counted from the last due time, not from the clock, so the rhythm does not drift. With due
      // 1.0, rate 0.5 and the clock at 1.7 it runs once now, becomes due at 1.5 and runs again on
      // the next pass.
      entries_[i].due += e.rate;
    } else {
      // Flagged before the call, so this entry no longer counts for IsInvoking while the method
      // runs. A repeating entry with a rate of zero or less also ends here, after one call.
      entries_[i].cancelled = true;
    }
    if (!e.owner->CallMethod(e.method))
      Log::Warning("Invoke: no method named '" + e.method + "' to call");
  }
  std::erase_if(entries_, [](const Entry& e) { return e.cancelled; });
}

}  // namespace engine
