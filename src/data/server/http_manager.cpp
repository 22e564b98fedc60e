/*
 * Builds HTTP requests, hands them to the device's client and reduces each outcome to one callback
 * argument. Request only fills in a record; Send starts it and returns the number that Abort
 * takes. The final state decides which log line is written, and the caller learns success or
 * failure but not the kind of failure.
 */
#include "data/server/http_manager.h"

#include "platform/device.h"
#include "platform/log.h"

namespace DataCenter::HttpManager {

using platform::HttpResponse;

platform::HttpRequest Request(const std::string& url, platform::HttpRequest::Method method,
                              bool isKeepAlive, bool disableCache) {
  platform::Log::Info("====HTTPMgr.Request sUrl:" + url);
  return {.method = method, .url = url, .keepAlive = isKeepAlive, .disableCache = disableCache};
}

int Send(platform::HttpRequest request, Callback callback) {
  return platform::Device::Get().http().Send(std::move(request), [callback = std::move(callback)](
                                                                     const HttpResponse& response) {
    using State = HttpResponse::State;
    switch (response.state) {
      case State::Finished:
        // A finished exchange whose status is not a success is logged with its body, then joins
        // the failures below.
        if (response.IsSuccess()) {
          platform::Log::Info(fmt::format("Request finished, status {}", response.status));
          // Returning here keeps the null call at the end from following a success. The pointer is
          // to the client's own response, so copy whatever must outlast the callback.
          return callback(&response);
        }
        platform::Log::Warning(fmt::format(
            "Request finished Successfully, but the server sent an error. Status Code: {}-{} "
            "Message: {}",
            response.status, response.error, response.body));
        break;
      case State::Error:
        platform::Log::Error("Request Finished with Error! " + response.error + "\nNo Exception");
        break;
      case State::Aborted: platform::Log::Warning("Request Aborted!"); break;
      case State::ConnectionTimedOut: platform::Log::Warning("Connection Timed Out!"); break;
      case State::TimedOut: platform::Log::Warning("Processing the request Timed Out!"); break;
    }
    callback(nullptr);
  });
}

void Abort(int request) { platform::Device::Get().http().Abort(request); }

}  // namespace DataCenter::HttpManager
