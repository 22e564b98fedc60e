#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// A web server on the loopback for one test, answering from its own thread, one request per
/// connection.
class ScriptedServer {
 public:
  struct Request {
    std::string method, path, body;
    std::map<std::string, std::string> headers;
  };
  struct Reply {
    int status = 200;
    std::string body;
    /// Before answering.
    std::chrono::milliseconds delay{0};
  };
  using Route = std::function<Reply(const Request&)>;

  ScriptedServer();
  ~ScriptedServer();

  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  /// Answers one method and path; anything else is a 404.
  void Handle(const std::string& method, const std::string& path, Route route);
  void Serve(const std::string& path, std::string body, int status = 200) {
    Handle("GET", path, [=](const Request&) { return Reply{status, body}; });
  }
  /// What was asked, in order.
  std::vector<Request> requests();
  std::vector<std::string> paths();

 private:
  void Run();
  void Answer(int client);

  int listener_;
  int port_ = 0;
  std::mutex mutex_;
  std::map<std::string, Route> routes_;
  std::vector<Request> requests_;
  std::thread thread_;
};
