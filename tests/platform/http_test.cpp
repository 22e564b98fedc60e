/*
 * Runs the HTTP client against a small server in the same process, reached over the loopback
 * address. Answers sends a request, polls until the client is idle and returns every reply, so
 * each test can check that exactly one came, whether the request succeeded, failed, timed out or
 * was aborted.
 */
#include "platform/http.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <thread>

namespace {

using platform::Http;
using platform::HttpRequest;
using platform::HttpResponse;
using State = HttpResponse::State;

class Requests : public testing::Test {
 protected:
  void SetUp() override {
    server.Get("/ok", [](const httplib::Request&, httplib::Response& reply) {
      reply.set_content("fine", "text/plain");
    });
    server.Get("/slow", [](const httplib::Request&, httplib::Response& reply) {
      std::this_thread::sleep_for(std::chrono::seconds(1));
      reply.set_content("late", "text/plain");
    });
    // Echoes the content type and the body under status 500, so one request shows both how a form
    // is encoded and that an error status still delivers its body.
    server.Post("/form", [](const httplib::Request& request, httplib::Response& reply) {
      reply.status = 500;
      reply.set_content(request.get_header_value("Content-Type") + " " + request.body,
                        "text/plain");
    });
    // The system picks a free port, so the tests do not collide with another program or run.
    port = server.bind_to_any_port("127.0.0.1");
    // The socket listens from here on; connections wait until the thread takes them.
    listener = std::thread([this] { server.listen_after_bind(); });
  }
  void TearDown() override {
    // Must come before the join: the thread returns from listening only once the server is
    // stopped, and joining first would wait forever.
    server.stop();
    listener.join();
  }

  HttpRequest To(const std::string& path) {
    // A connection kept open would hold up the server's end.
    return {.url = "http://127.0.0.1:" + std::to_string(port) + path, .keepAlive = false};
  }
  /// Sends the request and polls until it is answered; the answers that came, in order.
  std::vector<HttpResponse> Answers(HttpRequest request, bool abort = false) {
    // The callback writes to this local by reference, so the request has to be finished before the
    // function returns.
    std::vector<HttpResponse> answers;
    const int id =
        http.Send(std::move(request), [&](const HttpResponse& r) { answers.push_back(r); });
    EXPECT_TRUE(answers.empty()) << "never inside Send";
    // Aborted before the first poll, and still owed an answer.
    if (abort) http.Abort(id);
    // Gives up after about 5 seconds, 500 rounds of 10 ms.
    for (int i = 0; i < 500 && http.IsBusy(); ++i) {
      http.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // One more poll when the client is idle, so that an answer delivered twice would show up.
    http.Poll();
    return answers;
  }

  httplib::Server server;
  std::thread listener;
  int port = 0;
  Http http;
};

}  // namespace

TEST_F(Requests, AreAnsweredOnceFromALaterPoll) {
  const std::vector<HttpResponse> answers = Answers(To("/ok"));
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].IsSuccess());
  EXPECT_EQ(answers[0].body, "fine");
}

TEST_F(Requests, SendFormsAndReportTheStatus) {
  HttpRequest request = To("/form");
  request.method = HttpRequest::Method::Post;
  request.AddField("grant_type", "external");
  request.AddField("token", "a b&c");
  const std::vector<HttpResponse> answers = Answers(std::move(request));
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_FALSE(answers[0].IsSuccess());
  EXPECT_EQ(answers[0].status, 500);
  // The space becomes %20 and the ampersand %26. Left bare, the ampersand would split the token
  // into two fields.
  EXPECT_EQ(answers[0].body,
            "application/x-www-form-urlencoded grant_type=external&token=a%20b%26c");
}

TEST_F(Requests, ThatTakeTooLongOrAreAbortedAreAnsweredAsSuch) {
  HttpRequest slow = To("/slow");
  // Well under the second that /slow takes to reply.
  slow.timeout = 0.3;
  std::vector<HttpResponse> answers = Answers(slow);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].state, State::TimedOut);

  answers = Answers(To("/slow"), true);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].state, State::Aborted);
}

TEST_F(Requests, ThatCannotBeSentFailWithoutTouchingTheNetwork) {
  HttpRequest injected = To("/ok");
  // The line break would otherwise start a second header of the caller's making.
  injected.headers["X-Name"] = "a\r\nHost: elsewhere";
  for (const HttpRequest& request :
       {HttpRequest{.url = "file:///etc/passwd"}, HttpRequest{}, injected}) {
    const std::vector<HttpResponse> answers = Answers(request);
    ASSERT_EQ(answers.size(), 1u) << request.url;
    EXPECT_EQ(answers[0].state, State::Error);
    // No server replied, so there is no status to report.
    EXPECT_EQ(answers[0].status, 0);
  }
}
