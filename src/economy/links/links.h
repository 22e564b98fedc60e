#pragma once

#include <string>

/// The outbound addresses are settings; one that is not set opens nothing.
namespace Links {

/// The app's page in the store: the configured prefix and the app's package.
std::string StorePage();
std::string OtherGame();
std::string TermsOfUse();
std::string Privacy();
/// False, and nothing happens, for an empty address.
bool Open(const std::string& url);

}  // namespace Links
