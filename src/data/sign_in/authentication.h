#pragma once

#include <optional>
#include <string>

#include "platform/reflect.h"

/// The account server's answer to a login, as the profile layer keeps it.
namespace Authentication {

/// The lower-case member name is the provider's name on the wire.
enum class PlatformType { Facebook = 0, Google = 1, Apple = 2, None = 3 };
ENUM_NAMES(PlatformType, Facebook, Google, Apple, None)

/// Any of them may be absent.
struct User {
  std::optional<std::string> Email;
  std::optional<std::string> DisplayName;
  std::optional<std::string> PhotoUrl;
  std::optional<std::string> ProviderId;
  /// The data server's user id.
  std::optional<std::string> UserId;
  /// The provider's user id.
  std::optional<std::string> ExternalId;
  RECORD(User, Email, DisplayName, PhotoUrl, ProviderId, UserId, ExternalId)
};

struct Data {
  /// The data server's bearer token.
  std::optional<std::string> token;
  std::optional<User> user;
  RECORD(Data, token, user)
};

struct ServerInfo {
  std::string access_token;
  int expires_in = 0;
  std::string token_type;
  std::string scope;
  /// 1: accepted.
  int code = 0;
  std::string msg;
  std::optional<Data> data;
  RECORD(ServerInfo, access_token, expires_in, token_type, scope, code, msg, data)
};

}  // namespace Authentication
