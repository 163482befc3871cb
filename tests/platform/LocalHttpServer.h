#pragma once

#include <atomic>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

// A tiny HTTP/1.1 server on 127.0.0.1 and an ephemeral port, for the web-request tests. Each
// connection gets one answer and is closed. Unknown paths answer 404; a route marked as a hang
// accepts the request and never answers (until the server stops).
class LocalHttpServer {
 public:
  struct Route {
    int status = 200;
    std::string body;
    std::string extraHeaders;  // "Name: value\r\n" lines
    bool hang = false;
    int delayMs = 0;  // a slow server: the answer leaves after this long
  };

  LocalHttpServer();
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  // Routes are set before the first request.
  void Add(const std::string& path, Route route) { routes_[path] = std::move(route); }
  int port() const { return port_; }
  std::string Url(const std::string& path) const;
  int requestsServed() const { return served_.load(); }

  // A port on 127.0.0.1 that nothing listens on (bound, then closed).
  static int ClosedPort();

 private:
  void Serve();
  void Answer(int client);

  int listener_ = -1;
  int port_ = 0;
  std::map<std::string, Route> routes_;
  std::vector<int> hanging_;
  std::atomic<bool> stop_{false};
  std::atomic<int> served_{0};
  std::thread thread_;
};

}  // namespace testing_support
