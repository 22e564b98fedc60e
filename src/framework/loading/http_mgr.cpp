/*
 * Turns a prepared request and its callback into a call on the device's HTTP client.
 */
#include "framework/loading/http_mgr.h"

#include "platform/device.h"

int HttpCall::Send() const {
  // The lambda owns copies, so the HttpCall may be gone before the response arrives.
  return Device::Get().http().Send(
      request, [request = request, callback = callback_](const HttpResponse& response) {
        callback(request, response.IsSuccess() ? &response : nullptr);
      });
}

namespace HTTPMgr {

HttpCall Request(const std::string& sUrl, HttpCall::Callback callback) {
  HttpRequest request;
  request.url = sUrl;
  request.connectTimeout = 5;
  request.timeout = 5;
  return {std::move(request), std::move(callback)};
}

}  // namespace HTTPMgr
