/*
 * Composes the feedback mail link from the product, version, device and player facts; it only
 * builds the string, and opening it is left to the caller.
 */
#include "framework/global_mail.h"

#include <fmt/format.h>

#include "platform/facts.h"
#include "platform/http.h"

namespace Global {

std::string FeedbackLink(const std::string& address, const std::string& uid) {
  using namespace platform;
  const std::string body = fmt::format(
      "My Suggestion/Feedback is\n\n\n\n\n"
      "Please don't delete the information below\n=========\n"
      "GameName:{}\nGameVersion:{}\nDevice Model:{}\nPlatform:Android\nOSversion:{}\nUID:{}\n"
      "Region:{}\n=========\nPlease don't delete the information above\n",
      Facts::ProductName(), Facts::Version(), Facts::DeviceModel(), Facts::OperatingSystem(), uid,
      Facts::SystemLanguage());
  const std::string subject =
      fmt::format("{}({})'s feedback", Facts::ProductName(), Facts::Version());
  // The address goes in as given, while encoding turns the line breaks of the body into %0A, so
  // the layout survives inside a link.
  return fmt::format("mailto:{}?subject={}&body={}", address, PercentEncode(subject),
                     PercentEncode(body));
}

}  // namespace Global
