#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/IWebRequests.h"
#include "platform/testing/HeldAnswers.h"

namespace platform {

// Scripted web requests for tests: answers by address, a default for the rest, every request
// recorded. `answers.mode` picks when they arrive (next frame by default).
class WebRequestsDouble final : public IWebRequests {
 public:
  HeldAnswers answers;
  // The answer to any address without a script.
  WebResponse fallback = Failure(WebResult::ConnectionError, "no scripted answer");
  // Send throws std::runtime_error, before recording or answering.
  bool throwOnSend = false;

  void Send(WebRequest request, Callback done) override;

  void Script(const std::string& url, WebResponse response) { scripts_[url] = std::move(response); }
  // A 200 answer with `body`.
  void ScriptBody(const std::string& url, std::vector<std::uint8_t> body);
  void ScriptStatus(const std::string& url, long status);

  const std::vector<WebRequest>& requests() const { return requests_; }
  std::vector<std::string> urls() const;

  static WebResponse Failure(WebResult result, std::string error, long status = 0);

 private:
  std::map<std::string, WebResponse> scripts_;
  std::vector<WebRequest> requests_;
};

}  // namespace platform
