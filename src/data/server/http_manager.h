#pragma once

#include <functional>

#include "platform/http.h"

/// Requests to the game's own servers, logged without their headers, which carry the token.
namespace DataCenter::HttpManager {

/// Called with the response when the request finished with a success status, else with none.
using Callback = std::function<void(const platform::HttpResponse*)>;

platform::HttpRequest Request(const std::string& url, platform::HttpRequest::Method method,
                              bool isKeepAlive, bool disableCache);
/// Returns the number by which the request can be aborted.
int Send(platform::HttpRequest request, Callback callback);
void Abort(int request);

}  // namespace DataCenter::HttpManager
