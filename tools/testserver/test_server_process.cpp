/*
 * Forks a child that runs the test server, and drives it over HTTP on the loopback address. The
 * child sends its port back through a pipe, and the constructor waits for it, so the other methods
 * can rely on the port. The query helpers go through Get, which throws unless the answer is a 200.
 */
#include "test_server_process.h"

#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "test_server.h"

TestServerProcess::TestServerProcess() {
  int pipe[2];
  if (::pipe(pipe) != 0) throw std::runtime_error("no pipe for the test server");
  child_ = fork();
  if (child_ < 0) throw std::runtime_error("cannot start the test server");
  if (child_ == 0) {
    close(pipe[0]);
    TestServer server;
    const int port = server.port();
    if (write(pipe[1], &port, sizeof port) != sizeof port) _exit(1);
    close(pipe[1]);
    server.Block();
    // _exit skips the exit handlers and static destructors that the child inherited from the
    // test's process.
    _exit(0);
  }
  // The parent must drop its write end first: otherwise a child that died early would leave the
  // read below waiting forever instead of returning 0.
  close(pipe[1]);
  const bool told = read(pipe[0], &port_, sizeof port_) == sizeof port_;
  close(pipe[0]);
  if (!told) throw std::runtime_error("the test server did not start");
}

TestServerProcess::~TestServerProcess() {
  // SIGKILL cannot be caught or ignored, so the wait, which reaps the child, does not depend on
  // Block returning.
  kill(child_, SIGKILL);
  waitpid(child_, nullptr, 0);
}

std::string TestServerProcess::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::string TestServerProcess::Get(const std::string& pathAndQuery) {
  httplib::Client client("127.0.0.1", port_);
  const httplib::Result result = client.Get(pathAndQuery);
  if (!result || result->status != 200)
    throw std::runtime_error("the test server did not answer " + pathAndQuery);
  return result->body;
}

std::string TestServerProcess::UserFor(const std::string& provider, const std::string& external) {
  return Get("/test/user?provider=" + provider + "&external=" + external);
}

std::string TestServerProcess::IssueToken(const std::string& userid) {
  return Get("/test/token?user=" + userid);
}

platform::Json TestServerProcess::Profile(const std::string& userid) {
  return platform::Json::Parse(Get("/test/profile?user=" + userid));
}

void TestServerProcess::SetProfile(const std::string& userid, const platform::Json& profile) {
  httplib::Client client("127.0.0.1", port_);
  const httplib::Result result =
      client.Post("/test/profile?user=" + userid, profile.Dump(), "application/json");
  if (!result || result->status != 200) throw std::runtime_error("the test server kept no profile");
}

int TestServerProcess::Requests(const std::string& route) {
  return std::stoi(Get("/test/requests?route=" + route));
}
