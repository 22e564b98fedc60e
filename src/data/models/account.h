#pragma once

#include "data/store/abs_data_model.h"

namespace DataCenter {

/// Who the player is to the game's own data server.
class IAccount : public AbsDataModel {
 public:
  /// The bearer token is a secret: it lives in the credential store, never in the preferences.
  static constexpr FieldTag kTags[] = {{"token", {DBStoreType::Permanent, DBPutType::Local}, true}};

  IAccount() { IAccount::InitData(); }
  void InitData() override;

  virtual std::string Name() const { return name; }
  virtual void SetName(const std::string& value) {
    name = value;
    Save("name", name);
  }
  DB_PROP(std::string, email, Email)
  DB_PROP(std::string, photoUrl, PhotoUrl)
  DB_PROP(std::string, providerid, Providerid)
  DB_PROP(std::string, uid, Uid)
  DB_PROP(std::string, userid, Userid)
  DB_PROP(std::string, deviceid, Deviceid)
  DB_PROP(std::string, token, Token)

 protected:
  std::string name;
  std::string email;
  std::string photoUrl;
  std::string providerid;
  std::string uid;
  std::string userid;
  std::string deviceid;
  std::string token;

  DB_FIELDS(IAccount, name, email, photoUrl, providerid, uid, userid, deviceid, token)
};

class Account final : public IAccount {
 public:
  static constexpr const char* kName = "Account";

  /// Signed in: the account's name. Signed out: the name the player gave, else "Guest".
  std::string Name() const override;
  /// Signed out, only the player's local name changes.
  void SetName(const std::string& value) override;
  /// The player has no name yet and may still choose one.
  bool IsEditorName() const;
  /// Takes the last accepted login answer; see DBMgr::pAuth.
  void RefreshAccount();
};

}  // namespace DataCenter
