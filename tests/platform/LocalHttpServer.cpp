/*
 * Serves canned HTTP answers on the loopback address from one background thread. The constructor
 * binds, listens and starts the thread, which accepts clients one at a time, so a delayed route
 * holds up those behind it. The routes are read without a lock.
 */
#include "LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <stdexcept>
#include <thread>

namespace testing_support {

namespace {
int BindLoopback() {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) throw std::runtime_error("socket");
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free one; PortOf reads it back.
  addr.sin_port = 0;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    ::close(fd);
    throw std::runtime_error("bind");
  }
  return fd;
}

int PortOf(int fd) {
  sockaddr_in addr{};
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  return ntohs(addr.sin_port);
}

const char* Reason(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 302:
      return "Found";
    case 404:
      return "Not Found";
    case 500:
      return "Internal Server Error";
    default:
      return "Status";
  }
}
}  // namespace

LocalHttpServer::LocalHttpServer() {
  listener_ = BindLoopback();
  if (::listen(listener_, 16) != 0) {
    ::close(listener_);
    throw std::runtime_error("listen");
  }
  port_ = PortOf(listener_);
  // Started last, so the listener and port are set before the thread runs.
  thread_ = std::thread([this] { Serve(); });
}

LocalHttpServer::~LocalHttpServer() {
  stop_ = true;
  // Join before closing anything: until then the thread may still use the listener or add to
  // hanging_.
  thread_.join();
  for (int fd : hanging_) ::close(fd);
  ::close(listener_);
}

std::string LocalHttpServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

int LocalHttpServer::ClosedPort() {
  int fd = BindLoopback();
  int port = PortOf(fd);
  ::close(fd);
  return port;
}

void LocalHttpServer::Serve() {
  while (!stop_) {
    pollfd p{listener_, POLLIN, 0};
    // The 20 ms timeout lets the loop notice stop_ when no client comes.
    if (::poll(&p, 1, 20) <= 0) continue;
    int client = ::accept(listener_, nullptr, nullptr);
    if (client >= 0) Answer(client);
  }
}

void LocalHttpServer::Answer(int client) {
  std::string request;
  char buffer[2048];
  // Reads up to the blank line that ends the headers; 64 KiB or 2 s of silence also ends the wait.
  while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
    pollfd p{client, POLLIN, 0};
    if (::poll(&p, 1, 2000) <= 0) break;
    ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
    if (n <= 0) break;
    request.append(buffer, static_cast<std::size_t>(n));
  }
  std::string path;
  // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so two characters from 4 give "/a".
  if (auto sp = request.find(' '); sp != std::string::npos)
    path = request.substr(sp + 1, request.find(' ', sp + 1) - sp - 1);
  Route route{404, "not here", "", false};
  if (auto it = routes_.find(path); it != routes_.end()) route = it->second;
  ++served_;
  if (route.hang) {
    // Kept open so the client goes on waiting; the destructor closes it.
    hanging_.push_back(client);
    return;
  }
  if (route.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(route.delayMs));
  std::string reply = "HTTP/1.1 " + std::to_string(route.status) + " " + Reason(route.status) +
                      "\r\nContent-Length: " + std::to_string(route.body.size()) +
                      "\r\nConnection: close\r\n" + route.extraHeaders + "\r\n" + route.body;
  std::size_t sent = 0;
  while (sent < reply.size()) {
    // send may take only part of the reply, and MSG_NOSIGNAL turns a departed client into an error
    // instead of a SIGPIPE.
    ssize_t n = ::send(client, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) break;
    sent += static_cast<std::size_t>(n);
  }
  ::close(client);
}

}  // namespace testing_support
