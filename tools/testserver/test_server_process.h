#pragma once

#include <sys/types.h>

#include <string>

#include "platform/json.h"

/// The test server in a process of its own, told what to do over its control routes. A test that
/// forks its runs needs it so: a process must not fork while another thread may hold a lock, and
/// the server's threads would.
class TestServerProcess final {
 public:
  TestServerProcess();
  ~TestServerProcess();
  TestServerProcess(const TestServerProcess&) = delete;
  TestServerProcess& operator=(const TestServerProcess&) = delete;

  std::string Url(const std::string& path = "") const;
  std::string UserFor(const std::string& provider, const std::string& external);
  std::string IssueToken(const std::string& userid);
  platform::Json Profile(const std::string& userid);
  void SetProfile(const std::string& userid, const platform::Json& profile);
  /// "account", "data" or "update".
  int Requests(const std::string& route);
  /// A control route's answer; for example "/test/fail?route=data&fault=500".
  std::string Get(const std::string& pathAndQuery);

 private:
  pid_t child_ = -1;
  int port_ = 0;
};
