/*
 * Sends real requests to a small server on the loopback and checks what the callback receives. The
 * server answers from its own thread, while the client delivers its answer during Step(), so
 * Fetch() sets the header, sends the call and then steps frames until the callback has run. The
 * callback gets a response for status 200, and a null one for status 500 or a refused connection.
 */
#include "framework/loading/http_mgr.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "support/game_test.h"

namespace {

/// Answers each request with the status that its path names, "/200" or "/500", and echoes a
/// header.
class Server {
 public:
  Server() {
    // Port 0 lets the system pick a free port; getsockname then reads which one it was.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(listener_, 4) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      // The destructor does not run when a constructor throws, so the socket is closed here.
      close(listener_);
      throw std::runtime_error("the loopback takes no server");
    }
    port = ntohs(address.sin_port);
    // The thread starts last, once the socket listens and the port is known.
    thread_ = std::thread([this] { Serve(); });
  }
  ~Server() {
    // Shutting the socket down wakes the blocked accept, which then fails and ends the loop in
    // Serve(). The thread must be joined before its member is destroyed, or the program would
    // terminate.
    shutdown(listener_, SHUT_RDWR);
    close(listener_);
    thread_.join();
  }

  int port = 0;

 private:
  void Serve() const {
    for (int client; (client = accept(listener_, nullptr, nullptr)) >= 0; close(client)) {
      char buffer[4096] = {};
      const std::string request(buffer, std::max<ssize_t>(0, read(client, buffer, sizeof buffer)));
      // In "GET /200" the path's digits begin at index 5, after the method, a space and the slash.
      const std::string status = request.substr(5, 3);
      const size_t name = request.find("X-Name: ");
      const std::string body =
          "hello " + request.substr(name + 8, request.find('\r', name) - name - 8);
      const std::string answer =
          fmt::format("HTTP/1.1 {} X\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status,
                      body.size(), body);
      write(client, answer.data(), answer.size());
    }
  }

  int listener_ = socket(AF_INET, SOCK_STREAM, 0);
  std::thread thread_;
};

class HttpMgr : public GameTest {
 protected:
  /// The body that arrived, or "none" without a response.
  std::string Fetch(const std::string& url);
};

std::string HttpMgr::Fetch(const std::string& url) {
  // Stays empty until the callback has run, which tells a call still under way from one that
  // failed with "none".
  std::optional<std::string> body;
  HttpCall call =
      HTTPMgr::Request(url, [&](const HttpRequest& request, const HttpResponse* response) {
        EXPECT_EQ(request.url, url);
        body = response ? response->body : "none";
      });
  EXPECT_EQ(call.request.connectTimeout, 5);
  EXPECT_EQ(call.request.timeout, 5);
  call.request.headers["X-Name"] = "zellora";
  call.Send();
  EXPECT_FALSE(body) << "the answer comes on a later frame";
  // The server works in real time, so the loop sleeps as well as steps: 500 rounds of 5 ms allow
  // at least 2.5 s.
  for (int frames = 0; frames < 500 && !body; ++frames) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return body.value_or("no answer at all");
}

TEST_F(HttpMgr, OnlyASuccessfulRequestHasAResponse) {
  const Server server;
  const std::string address = fmt::format("http://127.0.0.1:{}", server.port);
  EXPECT_EQ(Fetch(address + "/200"), "hello zellora");
  EXPECT_EQ(Fetch(address + "/500"), "none");
  EXPECT_EQ(Fetch("http://127.0.0.1:1/200"), "none") << "nobody listens there";
}

}  // namespace
