/*
 * Creates the receiver for the tracking-permission answer and hands its payload unchanged to the
 * static delegate.
 */
#include "services/sdk/qd_utils.h"

void QDUtils::Initialize() { CreateAnswerObject<QDUtils>("QDUtils"); }

void QDUtils::OnMessage(const std::string& method, const std::string& payload) {
  if (method == "TrackATT")
    Delegate.OnATTTrackDelegate(payload);
  else
    Log::Warning("QDUtils: unknown message " + method);
}
