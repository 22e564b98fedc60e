/*
 * Keeps the player's identity in step with the last login answer. Name, SetName and IsEditorName
 * all turn on DataManager's bLogined: signed in they work on the account's stored name, signed out
 * on the local name in Storage. RefreshAccount uses them too, so where a display name lands
 * depends on that flag.
 */
#include "data/models/account.h"

#include "data/server/data_manager.h"
#include "data/sign_in/db_mgr.h"
#include "data/storage.h"
#include "platform/facts.h"

namespace DataCenter {

void IAccount::InitData() {
  name = "Guest";
  email = photoUrl = providerid = uid = userid = deviceid = token = "";
}

std::string Account::Name() const {
  if (DataManager::I().bLogined) return IAccount::Name();
  const std::string local = Storage::UserLocalName();
  return local.empty() ? "Guest" : local;
}

void Account::SetName(const std::string& value) {
  if (DataManager::I().bLogined)
    IAccount::SetName(value);
  else
    Storage::SetUserLocalName(value);
}

bool Account::IsEditorName() const {
  return !DataManager::I().bLogined && Storage::UserLocalName().empty();
}

void Account::RefreshAccount() {
  const std::optional<Authentication::Data>& auth = DBMgr::I().pAuth;
  // Without a login answer nothing changes, not even the device id.
  if (!auth) return;
  SetToken(auth->token.value_or(""));
  const Authentication::User user = auth->user.value_or(Authentication::User());
  // An absent value is taken as empty: the player must never be shown "null".
  const auto take = [](const std::optional<std::string>& value, const std::string& current,
                       auto&& set) {
    // Equal values are not set again, which spares a save; a value now absent empties the field.
    if (value.value_or("") != current) set(value.value_or(""));
  };
  take(user.Email, email, [&](const std::string& v) { SetEmail(v); });
  take(user.PhotoUrl, photoUrl, [&](const std::string& v) { SetPhotoUrl(v); });
  take(user.ProviderId, providerid, [&](const std::string& v) { SetProviderid(v); });
  take(user.UserId, userid, [&](const std::string& v) { SetUserid(v); });
  take(user.ExternalId, uid, [&](const std::string& v) { SetUid(v); });
  const std::string displayName = user.DisplayName.value_or("");
  // Unlike the fields above, an empty display name leaves the present name alone.
  if (!displayName.empty() && displayName != Name()) SetName(displayName);
  const std::string device = platform::Facts::DeviceId();
  if (deviceid != device) SetDeviceid(device);
}

}  // namespace DataCenter
