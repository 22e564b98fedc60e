/*
 * Passes sign-in tokens to the Firebase authentication SDK according to the platform's name, and
 * reads the signed-in user back as plain arrays of text. The Apple path also needs a random nonce,
 * which RandomStringBuilder puts together here. For an Apple login the display name comes from
 * Storage instead of the SDK, in both getUserInfo and getAccount.
 */
#include "services/cloud/sdk_firebase_auth.h"

#include <random>

#include "data/sign_in/db_mgr.h"
#include "data/storage.h"
#include "services/sdk/fire_auth_sdk.h"

namespace {

bool SignedInWithApple() { return Storage::LoginPlatform() == "apple"; }

/// A fresh draw from the system's entropy, as each character of a nonce needs.
int Draw(int count) {
  std::random_device device;
  // The distribution includes both bounds, so Draw(10) gives 0 to 9; count must be at least 1.
  return std::uniform_int_distribution<int>(0, count - 1)(device);
}

}  // namespace

namespace SdkFirebaseAuth {

void Init() {}

void login(const std::string& platform, const std::string& token, Action<bool> callback) {
  if (token.empty()) {
    callback(false);
    return;
  }
  if (platform == "facebook") {
    FireAuthSDK::I().SignInFacebook(token, callback);
  } else if (platform == "google") {
    FireAuthSDK::I().SignInGoogle(token, callback);
  } else if (platform == "apple") {
    FireAuthSDK::I().SignInApple(token, RandomStringBuilder::instance.Create(32), callback);
  }
}

void SignOut(bool /*b_clear*/) {
  FireAuthSDK::I().SignOut();
  // The SDK's sign-out does not cover the ids that the game keeps itself, so both are cleared
  // here.
  DBMgr::I().pFirestore.SetUserID(std::nullopt);
  Storage::SetEditorUserID("");
}

std::optional<std::array<std::string, 2>> getUserInfo() {
  const std::optional<FireAuthUserInfo> user = FireAuthSDK::I().GetUserInfo();
  if (!user) return std::nullopt;
  return std::array<std::string, 2>{user->UserId.empty() ? "userid" : user->UserId,
                                    SignedInWithApple() ? Storage::AppleName() : user->DisplayName};
}

std::array<std::string, 6> getAccount() {
  std::array<std::string, 6> account;
  const std::optional<FireAuthUserInfo> user = FireAuthSDK::I().GetUserInfo();
  if (!user) return account;
  account[0] = user->UserId;
  // An empty value does not erase what an earlier provider filled in; among several providers the
  // last non-empty value wins, slot by slot.
  const auto take = [](std::string& slot, const std::string& value) {
    if (!value.empty()) slot = value;
  };
  for (const FireAuthUserInfo& provider : user->ProviderData) {
    // The service's own entry is skipped, so slots 1 to 5 describe the outside provider; slot 0
    // keeps the cloud user's id.
    if (provider.ProviderId == "firebase") continue;
    if (SignedInWithApple())
      account[1] = Storage::AppleName();
    else
      take(account[1], provider.DisplayName);
    take(account[2], provider.Email);
    take(account[3], provider.PhotoUrl);
    take(account[4], provider.ProviderId);
    take(account[5], provider.UserId);
  }
  return account;
}

}  // namespace SdkFirebaseAuth

RandomStringBuilder RandomStringBuilder::instance;

std::string RandomStringBuilder::Create(int length) {
  std::string text;
  for (int i = 0; i < length; ++i) {
    // The kind of character is drawn first, with equal chances, so about a third are digits: a
    // given digit comes up 1 time in 30, a given letter 1 in 78.
    switch (Draw(3)) {
      case 2: text += createBigAbc(); break;
      case 1: text += createSmallAbc(); break;
      default: text += createNum();
    }
  }
  return text;
}

// The draw is an offset from the first character of the range, so 0 gives '0' and 9 gives '9'.
char RandomStringBuilder::createNum() { return static_cast<char>('0' + Draw(10)); }
char RandomStringBuilder::createBigAbc() { return static_cast<char>('A' + Draw(26)); }
char RandomStringBuilder::createSmallAbc() { return static_cast<char>('a' + Draw(26)); }
