#include "platform/MainThreadTimer.h"

#include <memory>
#include <utility>

#include "engine/core/MainThread.h"
#include "engine/core/Time.h"

namespace platform {

namespace {
// Re-posts itself each frame until due; the queue drains a snapshot, so a re-post waits for the
// next frame rather than spinning inside this one.
void PostUntilDue(double due, std::shared_ptr<std::function<void()>> work) {
  engine::MainThread::Post([due, work] {
    if (engine::Time::unscaledTimeExact + 1e-9 < due) {
      PostUntilDue(due, work);
      return;
    }
    (*work)();
  });
}
}  // namespace

void MainThreadTimer::After(double seconds, std::function<void()> work) {
  double due = engine::Time::unscaledTimeExact + (seconds > 0.0 ? seconds : 0.0);
  PostUntilDue(due, std::make_shared<std::function<void()>>(std::move(work)));
}

}  // namespace platform
