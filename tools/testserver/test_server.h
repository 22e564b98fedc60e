#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/json.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

/// One loopback server that speaks the account, data and update servers' protocols, for tests
/// and for playing against by hand. It checks the client's credentials and the bearer token, and
/// can be told to fail each request of a route in a given way.
class TestServer final {
 public:
  enum class Route { Account, Data, Update };
  enum class Fault {
    /// The connection closes before an answer.
    Drop,
    /// Status 500, nothing done.
    Status500,
    /// Status 200 with code 0, nothing done.
    Code0,
    /// Status 200 with a body that is no JSON, nothing done.
    Garbage,
    /// Done, then answered only `lateSeconds` later.
    Late,
  };
  struct Options {
    /// 0: any free port.
    int port = 0;
    std::string clientId = "zellora-test";
    std::string clientSecret = "test-secret";
    /// Where the update server's files are: FOLDER/config/VERSION/version_manifest.json and so on.
    std::string files;
  };

  explicit TestServer(Options options);
  TestServer() : TestServer(Options()) {}
  ~TestServer();

  int port() const { return port_; }
  /// "http://127.0.0.1:PORT" + path.
  std::string Url(const std::string& path = "") const;

  /// The next `count` requests of the route fail so, after the failures asked for earlier.
  void FailNext(Route route, Fault fault, int count = 1, double lateSeconds = 2);
  /// Every request of the route fails so until Heal.
  void FailAlways(Route route, Fault fault, double lateSeconds = 2);
  /// The next `count` requests (every one, with -1) of that method and path get `status` and
  /// `body` in place of their own answer, and change nothing; status 0 closes the connection
  /// before an answer. Before the route's failures.
  void AnswerNext(const std::string& method, const std::string& path, int status, std::string body,
                  int count = 1);
  /// Forgets every failure and every answer asked for.
  void Heal();

  /// The user that a provider's account stands for, made known to the account server.
  std::string UserFor(const std::string& provider, const std::string& external);
  /// Makes a user known to the account server and gives a token for the data server.
  std::string IssueToken(const std::string& userid);
  void RevokeTokens();
  /// A user's stores, as the data server holds them: {store: {field: value}}.
  platform::Json Profile(const std::string& userid) const;
  void SetProfile(const std::string& userid, platform::Json profile);
  /// How many requests of the route have come in, answered or not.
  int Requests(Route route) const;

  /// Serves until the process ends; for running by hand.
  void Block();

 private:
  struct Failure {
    Fault fault;
    double lateSeconds;
    int count;
  };
  struct Answer {
    int status;
    std::string body;
    int count;
  };

  void Serve(Route route, const httplib::Request& request, httplib::Response& response,
             const std::function<platform::Json()>& handle);
  platform::Json Login(const httplib::Request& request);
  platform::Json Load(const std::string& userid);
  platform::Json Upload(const std::string& userid, const httplib::Request& request);
  void Control(const httplib::Request& request, httplib::Response& response);
  /// The user of the request's bearer token, or empty.
  std::string UserOf(const httplib::Request& request) const;

  Options options_;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  std::atomic<bool> ended_ = false;
  int port_ = 0;

  mutable std::mutex mutex_;
  std::map<std::string, std::string> tokens_;
  std::map<std::string, std::string> externalUsers_;
  std::map<std::string, platform::Json> profiles_;
  std::map<Route, std::deque<Failure>> failures_;
  /// By method and path.
  std::map<std::pair<std::string, std::string>, std::deque<Answer>> answers_;
  std::map<Route, int> requests_;
  int lastId_ = 0;
};
