#include "standins/login/activity_stand_in.h"

#include "platform/facts.h"
#include "standins/ui/stand_in_card.h"

namespace standins {

ActivityStandIn& ActivityStandIn::I() {
  static ActivityStandIn standIn;
  return standIn;
}

BridgeValue ActivityStandIn::Call(const std::string& method, const BridgeArgs&) {
  if (method == "FacebookLogin") Login("facebook");
  if (method == "GoogleLogin") Login("google");
  if (method == "hasPermission") return false;
  if (method == "GetStoragePermissions") return -1;
  if (method == "getPicturesPath") return std::string();
  return {};
}

std::string ActivityStandIn::TokenFor(const std::string& platform) {
  return "desktop-" + platform + "-" + platform::Facts::DeviceId();
}

void ActivityStandIn::Login(const std::string& platform) {
  if (outcome != Outcome::Accept || card) return Answer(platform, false);
  card = StandInCard::Open("Standins/SignInCard",
                           [this, platform](bool done) { Answer(platform, done); });
}

void ActivityStandIn::Answer(const std::string& platform, bool success) {
  answers.Send(
      "LoginManager", "LoginCall",
      success ? "login|succ|" + platform + "|" + TokenFor(platform) : "login|fail|" + platform);
}

PROVIDE_PHONE_CLASS(kDesktopActivityClass, ActivityStandIn);

}  // namespace standins
