/*
 * Runs HTTP requests through one libcurl multi handle that advances when Poll is called. Send
 * queues a Transfer, and Finish or Abort fills in its response and releases its curl handle. A
 * null easy handle therefore marks a transfer as ready, and Poll removes those from the list and
 * calls their callbacks.
 */
#include "platform/http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <cctype>
#include <utility>

#include "platform/log.h"

namespace platform {
namespace {

constexpr size_t kMaxBodySize = 64 << 20;

// libcurl passes an element size of 1 and the byte count after it. Returning a different count
// makes it fail the transfer, which is how a body over 64 MiB is stopped.
size_t AppendToBody(char* data, size_t, size_t size, void* target) {
  auto& body = *static_cast<std::string*>(target);
  if (body.size() + size > kMaxBodySize) return 0;
  body.append(data, size);
  return size;
}

// A line break inside a name or value would end that header and begin another. The scheme test is
// case-sensitive.
bool IsSendable(const HttpRequest& request) {
  for (const auto& [name, value] : request.headers)
    if ((name + value).find_first_of("\r\n") != std::string::npos) return false;
  return request.url.starts_with("http://") || request.url.starts_with("https://");
}

}  // namespace

// Lives on the heap because libcurl keeps pointers to the request and response bodies, which must
// not move when the list grows.
struct Http::Transfer {
  int id = 0;
  HttpRequest request;
  Callback callback;
  HttpResponse response;
  CURL* easy = nullptr;  // none once the response is ready
  curl_slist* headers = nullptr;
};

std::string PercentEncode(std::string_view text) {
  std::string encoded;
  // Bytes are taken as unsigned, since isalnum is undefined for negative values. UTF-8 is escaped
  // byte by byte: é becomes %C3%A9.
  for (const unsigned char c : text) {
    if ((c < 128 && std::isalnum(c)) || c == '-' || c == '.' || c == '_' || c == '~')
      encoded += static_cast<char>(c);
    else
      encoded += fmt::format("%{:02X}", c);
  }
  return encoded;
}

// Fields a=1 and then b="x y" give the body a=1&b=x%20y.
void HttpRequest::AddField(std::string_view name, std::string_view value) {
  headers["Content-Type"] = "application/x-www-form-urlencoded";
  body += (body.empty() ? "" : "&") + PercentEncode(name) + "=" + PercentEncode(value);
}

Http::Http() = default;

Http::~Http() {
  // Unanswered callbacks are dropped here without being called. The easy handles must leave the
  // multi handle before it is cleaned up.
  for (const auto& transfer : transfers_) Detach(*transfer);
  if (multi_) curl_multi_cleanup(multi_);
}

int Http::Send(HttpRequest request, Callback callback) {
  Transfer& transfer = *transfers_.emplace_back(std::make_unique<Transfer>());
  transfer.id = ++lastId_;
  transfer.request = std::move(request);
  transfer.callback = std::move(callback);
  // A refused request gets no easy handle and keeps the default Error state, so the next Poll
  // answers it like any other.
  if (IsSendable(transfer.request))
    Start(transfer);
  else
    transfer.response.error = "no usable address or header";
  return transfer.id;
}

void Http::Start(Transfer& transfer) {
  if (!multi_) multi_ = curl_multi_init();
  HttpRequest& request = transfer.request;
  if (request.disableCache) request.headers["Cache-Control"] = "no-cache";
  for (const auto& [name, value] : request.headers)
    transfer.headers =
        curl_slist_append(transfer.headers, fmt::format("{}: {}", name, value).c_str());
  // An empty Expect header stops libcurl from sending "Expect: 100-continue" and waiting for the
  // server's go-ahead before a larger body.
  transfer.headers = curl_slist_append(transfer.headers, "Expect:");

  CURL* easy = transfer.easy = curl_easy_init();
  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
  // Keeps libcurl from using signals for timeouts, which does not suit a program with threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  // Seconds become milliseconds: 20 gives 20000. To libcurl, zero means its own default here and
  // no limit at all for the total time below.
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                   static_cast<long>(request.connectTimeout * 1e3));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout * 1e3));
  curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, request.keepAlive ? 0L : 1L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendToBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer.response.body);
  if (request.method == HttpRequest::Method::Post) {
    // The explicit size allows NUL bytes in the body. POSTFIELDS does not copy, so the request
    // must stay unchanged until Detach.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
  }
  curl_multi_add_handle(multi_, easy);
}

// The transfer stays listed, so its callback still runs, with Aborted, at the next Poll. An id
// that is no longer listed has no effect.
void Http::Abort(int id) {
  for (const auto& transfer : transfers_) {
    if (transfer->id != id) continue;
    Detach(*transfer);
    transfer->response = {.state = HttpResponse::State::Aborted, .error = "aborted"};
  }
}

void Http::Poll() {
  if (transfers_.empty()) return;
  if (multi_) {
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
      const CURLMsg done = *message;  // finishing frees the message
      for (const auto& transfer : transfers_)
        if (transfer->easy == done.easy_handle) Finish(*transfer, done.data.result);
    }
  }
  // Callbacks may send and abort, so the answered ones leave the list first.
  std::vector<std::unique_ptr<Transfer>> answered;
  // Moving leaves null entries, which the erase below removes. Answers within one Poll run in the
  // order of sending.
  for (auto& transfer : transfers_)
    if (!transfer->easy) answered.push_back(std::move(transfer));
  std::erase(transfers_, nullptr);
  for (const auto& transfer : answered)
    if (transfer->callback) Guarded("HTTP answer", [&] { transfer->callback(transfer->response); });
}

void Http::Finish(Transfer& transfer, int result) {
  using State = HttpResponse::State;
  long status = 0;
  double connectTime = 0;
  // These must be read before Detach frees the handle.
  curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_getinfo(transfer.easy, CURLINFO_PRETRANSFER_TIME, &connectTime);
  Detach(transfer);

  HttpResponse& response = transfer.response;
  response.status = static_cast<int>(status);
  // Any completed exchange counts as Finished, a 404 included; IsSuccess looks at the status.
  if (result == CURLE_OK) {
    response.state = State::Finished;
    return;
  }
  response.body.clear();
  response.error = curl_easy_strerror(static_cast<CURLcode>(result));
  // A pretransfer time of zero means that the connection was not yet ready when time ran out.
  // Other failures keep the default state, Error.
  if (result == CURLE_OPERATION_TIMEDOUT)
    response.state = connectTime > 0 ? State::TimedOut : State::ConnectionTimedOut;
}

// Does nothing the second time. The header list is freed last because the easy handle refers to
// it.
void Http::Detach(Transfer& transfer) {
  if (!transfer.easy) return;
  curl_multi_remove_handle(multi_, transfer.easy);
  curl_easy_cleanup(std::exchange(transfer.easy, nullptr));
  curl_slist_free_all(std::exchange(transfer.headers, nullptr));
}

}  // namespace platform
