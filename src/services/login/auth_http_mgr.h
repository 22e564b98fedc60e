#pragma once

#include <string>

#include "framework/prelude.h"
#include "platform/ordered_map.h"

namespace Authentication {

/// The account server's HTTP: one request at a time, whose failures are logged by kind. Only the
/// address is logged, never a form, a token or a secret.
class HttpMgr final : public Component {
 public:
  using Fields = OrderedMap<std::string, std::string>;

  /// A url-encoded form of `parameters`, when there are any; `cback` gets the response text on
  /// success and none on any failure. A second request replaces the first one's callback.
  void Post(const std::string& url, const Fields& headers, const Fields& parameters,
            Action<std::optional<std::string>> cback) {
    Send(true, url, headers, parameters, std::move(cback));
  }
  /// The same as a GET, without a form.
  void Git(const std::string& url, Action<std::optional<std::string>> cback) {
    Send(false, url, {}, {}, std::move(cback));
  }

 private:
  void Send(bool post, const std::string& url, const Fields& headers, const Fields& parameters,
            Action<std::optional<std::string>> cback);

  int _nRequest = 0;
};

}  // namespace Authentication
