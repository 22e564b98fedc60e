#pragma once

#include <string>

/// What the game may ask about itself and the machine.
namespace platform::Facts {

std::string ProductName();
std::string Version();
std::string DeviceModel();
std::string OperatingSystem();
/// "English", "ChineseSimplified" and so on; "Unknown" for a language without a name here.
std::string SystemLanguage();
/// The locale's two-letter country, or nothing.
std::string CountryCode();
/// Private to this machine: it keys the credential store and never leaves it.
std::string MachineId();
/// Stable for this machine; the machine's id cannot be worked out from it.
std::string DeviceId();
bool HasNetwork();

}  // namespace platform::Facts
