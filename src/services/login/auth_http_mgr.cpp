/*
 * Sends form posts and plain GETs for the sign-in and turns each answer into the body text or
 * none. Send numbers the requests and only the newest may call back, so callers see one request at
 * a time. Failures are turned into a log line by Failure before the callback gets none.
 */
#include "services/login/auth_http_mgr.h"

#include "platform/device.h"
#include "platform/http.h"

namespace Authentication {
namespace {

void LogLine(const std::string& line) { Log::Warning("Authentication HTTP Request: " + line); }

std::string Failure(const HttpResponse& response) {
  // Finished reaches this switch only for an answer that IsSuccess refused, since Send returns
  // earlier on success.
  switch (response.state) {
    case HttpResponse::State::Finished:
      return fmt::format("Server sent Error:{}-{}-{}", response.status, response.error,
                         response.body);
    case HttpResponse::State::Error:
      return "Error:" + (response.error.empty() ? "No Exception" : response.error);
    case HttpResponse::State::Aborted: return "Request Aborted!";
    case HttpResponse::State::ConnectionTimedOut: return "Connection Timed Out!";
    case HttpResponse::State::TimedOut: return "Processing the request Timed Out!";
  }
  return "Unknown error!";
}

}  // namespace

void HttpMgr::Send(bool post, const std::string& url, const Fields& headers,
                   const Fields& parameters, Action<std::optional<std::string>> cback) {
  HttpRequest request;
  request.method = post ? HttpRequest::Method::Post : HttpRequest::Method::Get;
  request.url = url;
  request.headers = headers;
  for (const auto& [name, value] : parameters) request.AddField(name, value);
  request.keepAlive = false;
  request.disableCache = true;
  LogLine(url);
  // With two sends under way the ids are 1 and 2; when the first answers, _nRequest is 2.
  const int id = ++_nRequest;
  Device::Get().http().Send(std::move(request),
                            Owned([this, id, cback](const HttpResponse& response) {
                              // An overtaken answer is dropped silently: its callback is never
                              // called, not even with none.
                              if (id != _nRequest) return;
                              if (response.IsSuccess()) return cback(response.body);
                              LogLine(Failure(response));
                              cback(std::nullopt);
                            }));
}

}  // namespace Authentication
