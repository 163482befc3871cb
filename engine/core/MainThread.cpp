/*
 * Holds posted callbacks in a mutex-guarded queue until Drain runs them, in posting order, on its
 * caller's thread.
 */
#include "engine/core/MainThread.h"

#include <exception>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {
std::mutex& mutex() {
  static std::mutex m;
  return m;
}
std::vector<std::function<void()>>& queue() {
  static std::vector<std::function<void()>> q;
  return q;
}
}  // namespace

void MainThread::Post(std::function<void()> work) {
  std::lock_guard lock(mutex());
  queue().push_back(std::move(work));
}

void MainThread::Drain() {
  std::vector<std::function<void()>> work;
  {
    std::lock_guard lock(mutex());
    // Taking the whole batch and releasing the lock first lets a callback call Post without
    // deadlock; what it posts waits for the next Drain.
    work.swap(queue());
  }
  for (auto& w : work) {
    // A throwing callback is logged and the rest of the batch still runs.
    try {
      w();
    } catch (const std::exception& e) {
      Log::Error(std::string("main-thread work failed: ") + e.what());
    } catch (...) {
      Log::Error("main-thread work failed");
    }
  }
}

void MainThread::Clear() {
  std::lock_guard lock(mutex());
  queue().clear();
}

}  // namespace engine
