#include "platform/LocalWebRequests.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <mutex>
#include <string>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/ProcessStatics.h"

namespace platform {

namespace {

// Each process (between resets) has its own number; an answer carries the number of the process
// that asked and is dropped if the process has ended since.
std::atomic<unsigned long long>& generation() {
  static std::atomic<unsigned long long> g{0};
  return g;
}
const bool registered = engine::ProcessStatics::Register([] { generation().fetch_add(1); });

struct Transfer {
  std::vector<std::uint8_t>* body;
  std::size_t cap;
  bool overflowed = false;
  const std::atomic<bool>* cancelled;
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  std::size_t n = size * count;
  if (t->body->size() + n > t->cap) {
    t->overflowed = true;
    return 0;  // makes libcurl stop with a write error
  }
  t->body->insert(t->body->end(), data, data + n);
  return n;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto* t = static_cast<Transfer*>(user);
  return t->cancelled->load() ? 1 : 0;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

// 0 (or less) asks libcurl for no limit at all, as the request's declaration says.
long Milliseconds(double seconds) {
  if (!(seconds > 0.0)) return 0;
  return static_cast<long>(std::min(seconds, 3600.0) * 1000.0);
}

WebResponse Perform(const WebRequest& request, const std::atomic<bool>& cancelled) {
  WebResponse response;
  CURL* curl = curl_easy_init();
  if (!curl) {
    response.error = "could not start a request";
    return response;
  }
  Transfer transfer{&response.body, request.maxBodyBytes, false, &cancelled};
  curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https,file");
  // A server may send us on to another web address, never to a file of the device.
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(request.connectTimeoutSeconds));
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, Milliseconds(request.timeoutSeconds));
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &WriteBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Progress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_USERAGENT, "fps/1.0");

  CURLcode code = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  response.status = status;
  const bool isFile = StartsWithNoCase(request.url, "file:");
  if (code == CURLE_OK) {
    if (!isFile && status >= 400) {
      response.result = WebResult::ProtocolError;
      response.error = "HTTP " + std::to_string(status);
    } else {
      response.result = WebResult::Success;
    }
  } else if (transfer.overflowed || code == CURLE_FILESIZE_EXCEEDED) {
    response.result = WebResult::DataProcessingError;
    response.error = "body larger than " + std::to_string(request.maxBodyBytes) + " bytes";
    response.body.clear();
  } else {
    response.result = WebResult::ConnectionError;
    response.error = code == CURLE_ABORTED_BY_CALLBACK ? "cancelled" : curl_easy_strerror(code);
    response.body.clear();
  }
  curl_easy_cleanup(curl);
  return response;
}

}  // namespace

template <>
std::shared_ptr<IWebRequests> MakeLocalService<IWebRequests>() {
  return std::make_shared<LocalWebRequests>();
}

LocalWebRequests::LocalWebRequests()
    : cancelled_(std::make_shared<std::atomic<bool>>(false)),
      inFlight_(std::make_shared<std::atomic<int>>(0)) {
  // libcurl's global set-up is not thread-safe; do it once, here on the main thread.
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

LocalWebRequests::~LocalWebRequests() {
  cancelled_->store(true);
  for (auto& w : workers_)
    if (w.thread.joinable()) w.thread.join();
}

bool LocalWebRequests::IsAllowedAddress(std::string_view url) {
  for (std::string_view scheme : {"http://", "https://", "file://"})
    if (StartsWithNoCase(url, scheme) && url.size() > scheme.size()) return true;
  return false;
}

void LocalWebRequests::Send(WebRequest request, Callback done) {
  ReapFinished();
  const auto asked = generation().load();
  if (!IsAllowedAddress(request.url)) {
    WebResponse refused;
    refused.error = "unsupported address";
    engine::MainThread::Post([asked, done = std::move(done), refused = std::move(refused)] {
      if (asked == generation().load() && done) done(refused);
    });
    return;
  }
  auto finished = std::make_shared<std::atomic<bool>>(false);
  // Room for the worker first: a running thread that could not be kept would end the process.
  if (workers_.size() == workers_.capacity()) workers_.reserve(workers_.size() * 2 + 4);
  inFlight_->fetch_add(1);
  try {
    std::thread thread([request = std::move(request), done = std::move(done), asked,
                        cancelled = cancelled_, inFlight = inFlight_, finished]() mutable {
      WebResponse response = Perform(request, *cancelled);
      // A cancelled request belongs to a client that is gone (possibly at process exit, when
      // the queue itself may be gone): it has no one to answer.
      if (!cancelled->load())
        engine::MainThread::Post([asked, done = std::move(done), response = std::move(response)] {
          if (asked == generation().load() && done) done(response);
        });
      inFlight->fetch_sub(1);
      finished->store(true);
    });
    workers_.push_back(Worker{std::move(thread), std::move(finished)});
  } catch (const std::system_error&) {
    // No thread for it: the request is lost, as on a device out of resources.
    inFlight_->fetch_sub(1);
    engine::Log::Error("web request: no worker thread available");
  }
}

void LocalWebRequests::ReapFinished() {
  std::erase_if(workers_, [](Worker& w) {
    if (!w.finished->load()) return false;
    w.thread.join();
    return true;
  });
}

}  // namespace platform
