#pragma once

#include <atomic>
#include <memory>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/IWebRequests.h"

namespace platform {

// Web requests through libcurl. Each request runs on its own worker thread; the answer is posted
// to the main-thread queue and reaches the caller when a frame drains it. Destroying the client
// cancels what is still running, without answers, and waits for its workers; answers of an
// earlier process (before a reset) are dropped.
class LocalWebRequests final : public IWebRequests {
 public:
  LocalWebRequests();
  ~LocalWebRequests() override;
  LocalWebRequests(const LocalWebRequests&) = delete;
  LocalWebRequests& operator=(const LocalWebRequests&) = delete;

  void Send(WebRequest request, Callback done) override;

  // Requests whose answer has not been posted yet.
  int inFlight() const { return inFlight_->load(); }
  // http://, https:// and file:// addresses (scheme in any case) with something after it.
  static bool IsAllowedAddress(std::string_view url);

 private:
  struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> finished;
  };
  void ReapFinished();

  std::shared_ptr<std::atomic<bool>> cancelled_;
  std::shared_ptr<std::atomic<int>> inFlight_;
  std::vector<Worker> workers_;
};

}  // namespace platform
