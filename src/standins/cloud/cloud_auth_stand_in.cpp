#include "standins/cloud/cloud_auth_stand_in.h"

#include <fmt/format.h>

#include <functional>

#include "platform/json.h"

namespace standins {

CloudAuthStandIn& CloudAuthStandIn::I() {
  static CloudAuthStandIn standIn;
  return standIn;
}

BridgeValue CloudAuthStandIn::Call(const std::string& method, const BridgeArgs& args) {
  if (method == "GetUserInfo") return UserInfo();
  if (method == "SignOut") userId.reset();
  if (method == "SignInFacebook") SignIn("facebook.com", args);
  if (method == "SignInGoogle") SignIn("google.com", args);
  return {};
}

void CloudAuthStandIn::SignIn(const std::string& providerId, const BridgeArgs& args) {
  const std::string token = ArgText(args, 0);
  const bool accepted = outcome == Outcome::Accept && !token.empty();
  if (accepted) {
    userId = fmt::format("test-{:016x}", std::hash<std::string>()(providerId + token));
    provider = providerId;
  }
  platform::Json answer =
      platform::Json::Object{{"key", ArgText(args, 1)}, {"code", accepted ? "succ" : "fail"}};
  answers.Send("FireAuthSDK", "OnSignInComplete", answer.Dump());
}

std::string CloudAuthStandIn::UserInfo() const {
  if (!userId) return "";
  using platform::Json;
  const auto entry = [&](const std::string& providerId, const std::string& id) {
    return Json(Json::Object{{"ProviderId", providerId},
                             {"DisplayName", "Test player"},
                             {"Email", ""},
                             {"PhotoUrl", ""},
                             {"UserId", id}});
  };
  Json user = entry("firebase", *userId);
  user.Set("ProviderData",
           Json::Array{entry("firebase", *userId), entry(provider, "provider-" + *userId)});
  return user.Dump();
}

PROVIDE_PHONE_CLASS("com.quendro.sdk.firebase.FireAuthSDK", CloudAuthStandIn);

}  // namespace standins
