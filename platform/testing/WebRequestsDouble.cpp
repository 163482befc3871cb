/*
 * Answers web requests from a map keyed by the exact address. Send settles the response at once,
 * records the request and passes the callback to `answers`, which decides when it runs.
 */
#include "platform/testing/WebRequestsDouble.h"

#include <stdexcept>
#include <utility>

namespace platform {

WebResponse WebRequestsDouble::Failure(WebResult result, std::string error, long status) {
  WebResponse r;
  r.result = result;
  r.error = std::move(error);
  r.status = status;
  return r;
}

void WebRequestsDouble::ScriptBody(const std::string& url, std::vector<std::uint8_t> body) {
  WebResponse r;
  r.result = WebResult::Success;
  r.status = 200;
  r.body = std::move(body);
  Script(url, std::move(r));
}

void WebRequestsDouble::ScriptStatus(const std::string& url, long status) {
  // Statuses from 400 up become protocol errors: 404 gives the error "HTTP 404", while 399 is a
  // success with an empty body.
  if (status >= 400) {
    Script(url, Failure(WebResult::ProtocolError, "HTTP " + std::to_string(status), status));
    return;
  }
  WebResponse r;
  r.result = WebResult::Success;
  r.status = status;
  Script(url, std::move(r));
}

std::vector<std::string> WebRequestsDouble::urls() const {
  std::vector<std::string> out;
  for (const auto& r : requests_) out.push_back(r.url);
  return out;
}

void WebRequestsDouble::Send(WebRequest request, Callback done) {
  if (throwOnSend) throw std::runtime_error("web requests double: Send throws");
  auto it = scripts_.find(request.url);
  // A copy, so the script stays in place and answers later requests to the same address. A body of
  // exactly maxBodyBytes still passes the check below.
  WebResponse response = it != scripts_.end() ? it->second : fallback;
  // The size cap holds for scripted bodies too, so callers meet the same failure as online.
  if (response.body.size() > request.maxBodyBytes)
    response = Failure(WebResult::DataProcessingError, "body too large", response.status);
  // Moved only after the address and size limit have been read from it. Recorded before delivery,
  // so a callback run immediately already finds its request listed.
  requests_.push_back(std::move(request));
  // The closure owns its response, so scripting the address anew does not change an answer still
  // waiting.
  answers.Deliver([done = std::move(done), response = std::move(response)] {
    if (done) done(response);
  });
}

}  // namespace platform
