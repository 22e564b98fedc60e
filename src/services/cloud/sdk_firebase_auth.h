#pragma once

#include <array>
#include <optional>
#include <string>

#include "framework/prelude.h"

/// How the profile layer signs in to the cloud authentication service and learns who is signed in.
namespace SdkFirebaseAuth {

/// Nothing to set up.
void Init();
/// `platform` is "facebook", "google" or "apple". An empty token fails at once; a platform that the
/// service does not know, and Apple's sign-in on this platform, never answer.
void login(const std::string& platform, const std::string& token, Action<bool> callback);
/// Also forgets the legacy documents' id. The flag changes nothing.
void SignOut(bool b_clear);
/// The cloud user's id ("userid" when the service gives none) and display name; none while no one
/// is signed in.
std::optional<std::array<std::string, 2>> getUserInfo();
/// User id, display name, e-mail, photo address, provider id and provider user id; all empty while
/// no one is signed in.
std::array<std::string, 6> getAccount();

}  // namespace SdkFirebaseAuth

/// Random text for the nonce of a sign-in.
class RandomStringBuilder final {
 public:
  static RandomStringBuilder instance;

  /// Digits and Latin letters, each drawn afresh.
  std::string Create(int length);
  char createNum();
  char createBigAbc();
  char createSmallAbc();
};
