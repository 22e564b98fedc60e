/*
 * Builds the outbound addresses from the service settings and opens them through the desktop.
 * Other code can test an address for emptiness to decide whether to offer its button.
 */
#include "economy/links/links.h"

#include "platform/desktop.h"
#include "platform/device.h"
#include "services/service_settings.h"

namespace Links {

std::string StorePage() {
  const std::string prefix = ServiceSettings::Text("storePagePrefix");
  // Without a prefix the whole address is empty, so Open refuses it instead of receiving a bare
  // package id.
  return prefix.empty() ? "" : prefix + ServiceSettings::Text("packageId");
}

std::string OtherGame() { return ServiceSettings::Text("otherGameUrl"); }

std::string TermsOfUse() { return ServiceSettings::Text("termsOfUseUrl"); }

std::string Privacy() { return ServiceSettings::Text("privacyUrl"); }

bool Open(const std::string& url) {
  return !url.empty() && platform::Device::Get().desktop().OpenLink(url);
}

}  // namespace Links
