#include <arpa/inet.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "framework/loading/util_file.h"
#include "platform/device.h"
#include "services/login/own_server_login.h"
#include "services/service_settings.h"
#include "services/update/update_version.h"
#include "support/game_test.h"

namespace {

/// An https server on the loopback whose certificate nobody vouches for.
class UntrustedServer {
 public:
  explicit UntrustedServer(const std::string& folder) {
    const std::string key = folder + "/key.pem", cert = folder + "/cert.pem";
    const std::string make =
        "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
        "-keyout " +
        key + " -out " + cert + " >/dev/null 2>&1";
    if (std::system(make.c_str()) != 0) throw std::runtime_error("openssl cannot make a key");
    port = FreePort();
    const std::string accept = std::to_string(port);
    const char* argv[] = {"openssl", "s_server",   "-quiet", "-www",      "-accept", accept.c_str(),
                          "-cert",   cert.c_str(), "-key",   key.c_str(), nullptr};
    // A spawn that fails leaves pid_ at -1, and kill(-1) would reach every process of the user.
    if (posix_spawnp(&pid_, "openssl", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
      throw std::runtime_error("openssl cannot serve");
    for (int tries = 0; tries < 100 && !Listens(); ++tries) usleep(20'000);
  }
  ~UntrustedServer() {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }

  int port = 0;

 private:
  static int FreePort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    const bool bound = bind(probe, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
                       getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    close(probe);
    if (!bound) throw std::runtime_error("no free port on the loopback");
    return ntohs(address.sin_port);
  }
  bool Listens() const {
    const int client = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET,
                        .sin_port = htons(static_cast<uint16_t>(port)),
                        .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const bool connected =
        connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(client);
    return connected;
  }

  pid_t pid_ = -1;
};

using UntrustedCertificates = GameTest;

}  // namespace

TEST_F(UntrustedCertificates, AreRefusedByTheUpdateAndTheSignIn) {
  Boot();
  UntrustedServer server(Device::Get().dataDir());
  const std::string url = "https://127.0.0.1:" + std::to_string(server.port);
  ServiceSettings::Set("updateServerUrl", url);
  auto update = Downloaded::UpdateVersion::Create();
  bool finished = false;
  update->func_finish = [&] { finished = true; };
  update->CheckVersion();
  for (int i = 0; i < 100 && !finished; ++i) Wait(0.1);
  EXPECT_TRUE(finished);
  EXPECT_FALSE(Util::File::ReadFile(Downloaded::UpdateVersion::VersionFile));

  ServiceSettings::Set("accountServerUrl", url);
  std::optional<int> ok;
  Authentication::OwnServerLogin::Instance().Login(
      Authentication::PlatformType::Google,
      Authentication::OwnServerLogin::LoginCallback([&](Authentication::PlatformType, int code,
                                                        const auto&,
                                                        const std::string&) { ok = code; }),
      nullptr);
  Wait(3.5);
  for (int i = 0; i < 100 && !ok; ++i) Wait(0.1);
  EXPECT_EQ(ok, 0);
  const auto& log = Log::Recent();
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& line) {
    return line.starts_with("Authentication HTTP Request: Error:") &&
           line.find("certificate") != std::string::npos;
  }));
}
