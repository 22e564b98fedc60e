/*
 * Answers questions about the game and the machine from environment variables, system files and
 * system calls. No result is cached, so each call looks again. A source that is missing or empty
 * leads to a fallback, and the device id is derived from the machine id.
 */
#include "platform/facts.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sodium.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <utility>

#include "platform/files.h"

namespace platform::Facts {
namespace {

// Without a line break, find returns npos and substr keeps the whole text. An unreadable file
// gives an empty line.
std::string FirstLine(const std::string& path) {
  const std::string text = Files::Read(path).value_or("");
  return text.substr(0, text.find('\n'));
}

// The struct starts zeroed, so its fields are empty strings if uname fails.
utsname System() {
  utsname system{};
  uname(&system);
  return system;
}

// Follows the POSIX precedence, in which LC_ALL beats LC_MESSAGES and LANG comes last. An empty
// variable counts as unset.
std::string Locale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = std::getenv(name); value && *value) return value;
  return "C";
}

}  // namespace

std::string ProductName() { return "Zellora"; }
std::string Version() { return ZELLORA_VERSION; }

// Without a DMI product name this is the processor architecture, such as x86_64.
std::string DeviceModel() {
  const std::string model = FirstLine("/sys/class/dmi/id/product_name");
  return model.empty() ? System().machine : model;
}

std::string OperatingSystem() { return std::string(System().sysname) + " " + System().release; }

std::string SystemLanguage() {
  // The first matching prefix wins, so the longer Chinese entries must precede "zh": zh_TW.UTF-8
  // gives ChineseTraditional, while zh_CN.UTF-8 falls through to ChineseSimplified.
  static constexpr std::pair<const char*, const char*> kNames[] = {{"zh_TW", "ChineseTraditional"},
                                                                   {"zh_HK", "ChineseTraditional"},
                                                                   {"zh", "ChineseSimplified"},
                                                                   {"en", "English"},
                                                                   {"C", "English"},
                                                                   {"POSIX", "English"},
                                                                   {"de", "German"},
                                                                   {"es", "Spanish"},
                                                                   {"fr", "French"},
                                                                   {"it", "Italian"},
                                                                   {"ja", "Japanese"},
                                                                   {"ko", "Korean"},
                                                                   {"pt", "Portuguese"},
                                                                   {"ru", "Russian"}};
  for (const auto& [prefix, name] : kNames)
    if (Locale().starts_with(prefix)) return name;
  return "Unknown";
}

// For de_AT.UTF-8 the underscore is at index 2 and the result is AT; the locale C has none and
// gives an empty text.
std::string CountryCode() {
  const std::string locale = Locale();
  const size_t underscore = locale.find('_');
  return underscore == std::string::npos ? "" : locale.substr(underscore + 1, 2);
}

// The credential store and DeviceId both depend on this value, so changing the order of the
// sources can change both. The host name is the last resort, and there the id changes when the
// machine is renamed.
std::string MachineId() {
  for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"})
    if (std::string id = FirstLine(path); !id.empty()) return id;
  return System().nodename;
}

std::string DeviceId() {
  // This prefix and the hash length are part of the id: changing either gives every machine a new
  // one.
  const std::string source = "zellora device " + MachineId();
  unsigned char hash[16];
  crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(source.data()),
                     source.size(), nullptr, 0);
  // Two digits for each of 16 bytes and the terminator make 33 characters.
  char hex[sizeof hash * 2 + 1];
  return sodium_bin2hex(hex, sizeof hex, hash, sizeof hash);
}

// Looks for a running interface other than loopback. That shows a link, not that a server can be
// reached.
bool HasNetwork() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  bool found = false;
  for (const ifaddrs* it = interfaces; it; it = it->ifa_next)
    if ((it->ifa_flags & IFF_RUNNING) && !(it->ifa_flags & IFF_LOOPBACK)) found = true;
  freeifaddrs(interfaces);
  return found;
}

}  // namespace platform::Facts
