/*
 * Connects a component to its GameObject, for name, tag and activity, and to the Runtime's
 * schedulers, for coroutines and delayed calls, with `this` passed as the owner. It also numbers
 * component classes and grows the table that type look-ups read. The await_transform overloads
 * turn each co_await into a WaitState, which the awaiter moves into the promise when the coroutine
 * suspends. Most methods count on gameObject_ having been set by the attachment.
 */
#include "engine/core/Component.h"

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

Component::~Component() = default;

namespace detail {
namespace {
int typeCount = 0;
}  // namespace

// Numbers follow the order in which classes are first asked about, so they hold for one run only.
int NewComponentType() {
  return typeCount++;
}

// Makes room for the pair and returns its cell, which stays -1 until ComponentCast writes the
// answer. A row grows to typeCount, not target + 1: with 12 classes numbered, one resize covers
// targets 0 to 11. The reference holds until that row grows again.
signed char& KnownIsASlow(int concrete, int target) {
  auto& table = isATable;
  if (table.size() <= static_cast<std::size_t>(concrete))
    table.resize(static_cast<std::size_t>(concrete) + 1);
  auto& row = table[static_cast<std::size_t>(concrete)];
  if (row.size() <= static_cast<std::size_t>(target))
    row.resize(static_cast<std::size_t>(typeCount), static_cast<signed char>(-1));
  return row[static_cast<std::size_t>(target)];
}
}  // namespace detail

Transform* Component::transform() const {
  return gameObject_->transform();
}
const std::string& Component::name() const {
  return gameObject_->name();
}
const std::string& Component::tag() const {
  return gameObject_->tag();
}
bool Component::CompareTag(std::string_view tag) const {
  return gameObject_->CompareTag(tag);
}

void Component::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  // Told after the store, and only on a real change, so the Runtime reads the new value.
  Runtime::Get().OnEnabledChanged(this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !IsDestroying() && gameObject_->activeInHierarchy();
}

CoroutineHandle Component::StartCoroutine(Coroutine routine) {
  // A refused routine is destroyed on return without having run a line, because coroutines start
  // suspended.
  if (!gameObject_->activeInHierarchy() || IsDestroying()) {
    Log::Warning("StartCoroutine: '" + name() + "' is inactive; the coroutine was not started");
    return {};
  }
  return CoroutineHandle(Runtime::Get().coroutines().Start(this, std::move(routine)));
}

void Component::StopCoroutine(const CoroutineHandle& handle) {
  if (handle) Runtime::Get().coroutines().Stop(handle.id());
}

void Component::StopAllCoroutines() {
  Runtime::Get().coroutines().StopAll(this);
}

void Component::Invoke(std::string_view method, float delay) {
  // Shares one queue with InvokeRepeating; the zero rate and false mark a single call.
  Runtime::Get().invokes().Add(this, method, delay, 0.f, false);
}

void Component::InvokeRepeating(std::string_view method, float delay, float rate) {
  Runtime::Get().invokes().Add(this, method, delay, rate, true);
}

void Component::CancelInvoke() {
  Runtime::Get().invokes().Cancel(this);
}
void Component::CancelInvoke(std::string_view method) {
  Runtime::Get().invokes().Cancel(this, method);
}
bool Component::IsInvoking() const {
  return Runtime::Get().invokes().IsInvoking(this);
}
bool Component::IsInvoking(std::string_view method) const {
  return Runtime::Get().invokes().IsInvoking(this, method);
}

// True means the name was found and the call made; it does not tell whether the method succeeded.
bool Component::CallMethod(std::string_view method, const MethodArg& arg) {
  const MethodTable* table = Methods();
  const MethodTable::Call* call = table ? table->Find(method) : nullptr;
  if (!call) return false;
  Runtime::SafeCall(this, "method call", [&] { (*call)(*this, arg); });
  return true;
}

// ---- coroutine waits (need the clock and the scheduler) ----------------------------------

using Awaiter = Coroutine::WaitAwaiter;

// The frame number records when the wait began, so that it can be held until a later frame.
Awaiter Coroutine::promise_type::await_transform(NextFrame) {
  detail::WaitState w;
  w.kind = detail::WaitKind::NextFrame;
  w.frame = Time::frameCount;
  return {this, std::move(w)};
}
Awaiter Coroutine::promise_type::await_transform(WaitForSeconds s) {
  detail::WaitState w;
  w.kind = detail::WaitKind::GameTime;
  w.frame = Time::frameCount;
  // The deadline is fixed when the wait begins: 0.5 seconds asked for at 10.0 gives 10.5.
  w.until = Time::timeExact + s.seconds;
  return {this, std::move(w)};
}
Awaiter Coroutine::promise_type::await_transform(WaitForSecondsRealtime s) {
  detail::WaitState w;
  w.kind = detail::WaitKind::RealTime;
  w.frame = Time::frameCount;
  w.until = Time::unscaledTimeExact + s.seconds;
  return {this, std::move(w)};
}
Awaiter Coroutine::promise_type::await_transform(WaitForEndOfFrame) {
  detail::WaitState w;
  w.kind = detail::WaitKind::EndOfFrame;
  w.frame = Time::frameCount;
  return {this, std::move(w)};
}
Awaiter Coroutine::promise_type::await_transform(WaitForFixedUpdate) {
  detail::WaitState w;
  w.kind = detail::WaitKind::FixedUpdate;
  w.frame = Time::frameCount;
  return {this, std::move(w)};
}
Awaiter Coroutine::promise_type::await_transform(WaitUntil u) {
  detail::WaitState w;
  w.kind = detail::WaitKind::Until;
  w.frame = Time::frameCount;
  // The predicate is not tested here, so the coroutine suspends even if the condition already
  // holds.
  w.predicate = std::move(u.predicate);
  return {this, std::move(w)};
}
Awaiter Coroutine::promise_type::await_transform(WaitWhile u) {
  detail::WaitState w;
  w.kind = detail::WaitKind::While;
  w.frame = Time::frameCount;
  w.predicate = std::move(u.predicate);
  return {this, std::move(w)};
}
// An operation that is already done makes the awaiter ready, and the coroutine carries on without
// suspending. Otherwise the wait shares the operation's state and keeps it alive.
Awaiter Coroutine::promise_type::await_transform(const AsyncOperation& op) {
  detail::WaitState w;
  w.kind = detail::WaitKind::Async;
  w.frame = Time::frameCount;
  w.async = op.state();
  return {this, std::move(w), op.isDone()};
}
Awaiter Coroutine::promise_type::await_transform(Coroutine&& child) {
  std::uint64_t id = Runtime::Get().coroutines().Start(owner, std::move(child), task);
  detail::WaitState w;
  w.kind = detail::WaitKind::Task;
  w.frame = -1;  // a finished child lets the parent go on in the same frame
  w.task = id;
  // Id 0 leaves nothing to wait for, so the parent goes straight on.
  return {this, std::move(w), id == 0};
}
// Waits for a coroutine started elsewhere without taking it over; one that no longer runs causes
// no suspension.
Awaiter Coroutine::promise_type::await_transform(const CoroutineHandle& started) {
  detail::WaitState w;
  w.kind = detail::WaitKind::Task;
  w.frame = -1;
  w.task = started.id();
  return {this, std::move(w), !Runtime::Get().coroutines().IsRunning(started.id())};
}

}  // namespace engine
