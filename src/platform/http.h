#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ordered_map.h"

namespace platform {

struct HttpRequest {
  enum class Method { Get, Post };

  Method method = Method::Get;
  /// Anything but an http or https address fails without touching the network.
  std::string url;
  OrderedMap<std::string, std::string> headers;
  std::string body;
  double connectTimeout = 20;
  double timeout = 60;
  bool keepAlive = true;
  bool disableCache = false;

  /// Appends a field to a url-encoded body.
  void AddField(std::string_view name, std::string_view value);
};

struct HttpResponse {
  enum class State { Finished, Error, Aborted, ConnectionTimedOut, TimedOut };

  State state = State::Error;
  int status = 0;
  std::string body;
  /// Why it did not finish.
  std::string error;

  bool IsSuccess() const {
    return state == State::Finished && ((status >= 200 && status < 300) || status == 304);
  }
};

/// Escapes everything but letters, digits and "-._~".
std::string PercentEncode(std::string_view text);

/// Every request is answered exactly once, from a later Poll. Certificates are verified.
class Http {
 public:
  using Callback = std::function<void(const HttpResponse&)>;

  Http();
  ~Http();

  /// Returns the number by which the request can be aborted.
  int Send(HttpRequest request, Callback callback);
  void Abort(int id);
  void Poll();
  bool IsBusy() const { return !transfers_.empty(); }

 private:
  struct Transfer;

  void Start(Transfer& transfer);
  void Finish(Transfer& transfer, int result);
  void Detach(Transfer& transfer);

  void* multi_ = nullptr;
  std::vector<std::unique_ptr<Transfer>> transfers_;
  int lastId_ = 0;
};

}  // namespace platform
