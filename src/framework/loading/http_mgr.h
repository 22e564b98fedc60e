#pragma once

#include "framework/prelude.h"
#include "platform/http.h"

/// A GET request that has not been sent yet: the caller may change it, then sends it.
class HttpCall final {
 public:
  /// The response is there only when the request finished with a successful status; every other
  /// end (an error, a time-out, an abort, a failing status) gives none. It runs exactly once, on a
  /// later frame.
  using Callback = Action<const HttpRequest&, const HttpResponse*>;

  HttpCall(HttpRequest request, Callback callback)
      : request(std::move(request)), callback_(std::move(callback)) {}

  /// Returns the number by which the request can be aborted.
  int Send() const;

  HttpRequest request;

 private:
  Callback callback_;
};

namespace HTTPMgr {

/// Connects within 5 s and ends within 5 s.
HttpCall Request(const std::string& sUrl, HttpCall::Callback callback);

}  // namespace HTTPMgr
