#pragma once

#include "driver/driver.h"
#include "platform/device.h"
#include "platform/http.h"
#include "test_server.h"

/// Waits until the loopback server answers once: one that is stopped before it began to listen
/// never stops, so a test that might send it nothing calls this first.
inline void AwaitListening(Driver& driver, const TestServer& server) {
  platform::HttpRequest request;
  request.url = server.Url("/test/heal");
  bool answered = false;
  platform::Device::Get().http().Send(request,
                                      [&](const platform::HttpResponse&) { answered = true; });
  for (int i = 0; i < 100 && !answered; ++i) driver.Wait(0.05);
}
