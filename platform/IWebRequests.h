#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Services.h"

namespace platform {

enum class WebResult {
  Success,
  // Nothing usable came back: refused or dropped connection, unknown host, timeout, a missing
  // local file, an address the client does not accept.
  ConnectionError,
  // The server answered with an error status (400 and above).
  ProtocolError,
  // The answer arrived but could not be taken: its body is larger than the request allows.
  DataProcessingError,
};

struct WebRequest {
  // http://, https:// or file:// only.
  std::string url;
  // Real seconds: the network does not follow the game's clock. 0 means no timeout (as in
  // libcurl): the request waits as long as the server takes. Longer than an hour counts as one.
  double connectTimeoutSeconds = 10.0;
  double timeoutSeconds = 30.0;
  std::size_t maxBodyBytes = 16u * 1024u * 1024u;
};

struct WebResponse {
  WebResult result = WebResult::ConnectionError;
  // The HTTP status of the last answer (after redirects); 0 when there was none, and for file://.
  long status = 0;
  std::vector<std::uint8_t> body;
  // Why it failed, for diagnostics; empty on success.
  std::string error;

  bool ok() const { return result == WebResult::Success; }
};

// Web GET requests. The answer arrives as a callback on the main thread; the local client always
// answers in a later frame than the call, never from inside Send.
class IWebRequests {
 public:
  using Callback = std::function<void(const WebResponse&)>;
  virtual ~IWebRequests() = default;

  virtual void Send(WebRequest request, Callback done) = 0;
  void Get(std::string url, Callback done) {
    WebRequest request;
    request.url = std::move(url);
    Send(std::move(request), std::move(done));
  }
};

template <>
std::shared_ptr<IWebRequests> MakeLocalService<IWebRequests>();

}  // namespace platform
