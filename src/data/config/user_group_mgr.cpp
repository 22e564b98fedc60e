/*
 * Places the player in a configuration group and swaps configuration file names for that group's
 * variants. Init compares the version in the group file with the stored one, draws the group again
 * when they differ, and then rebuilds the redirect map. The header's loaders pass each name
 * through Redirect, so they pick up variants only after that. The type and the drawn number live
 * in the DB::UserGroup model, which DB::Init must have set first.
 */
#include "data/config/user_group_mgr.h"

#include "data/db.h"
#include "data/models/small_models.h"
#include "data/models/user.h"
#include "services/analytics/sdk_analytics.h"

namespace {

const std::string kGroupFile = "Json/cfgUserGroup";

std::optional<Json> ReadGroupFile() {
  std::optional<Json> file = LoadMgr::LoadJson<Json>(kGroupFile);
  if (!file || !file->IsObject()) {
    Log::Error("The group file is missing or no object");
    return std::nullopt;
  }
  return file;
}

int IntOf(const Json& value) {
  try {
    return value.AsInt();
  } catch (const JsonError&) {
    return 0;
  }
}

}  // namespace

UserGroupMgr& UserGroupMgr::I() {
  static UserGroupMgr instance;
  return instance;
}

UserGroupType UserGroupMgr::kType() const {
  return static_cast<UserGroupType>(DB::UserGroup->KType());
}

void UserGroupMgr::SetKType(UserGroupType type) { DB::UserGroup->SetKType(static_cast<int>(type)); }

void UserGroupMgr::Init() {
  const std::optional<Json> file = ReadGroupFile();
  const Json cfgs = file.value_or(Json::Object());
  const int version = IntOf(cfgs["version"]);
  if (version != DB::UserGroup->Version()) {
    DB::UserGroup->SetVersion(version);
    const int maxlv = DB::User->Maxlv();
    const int issue = IntOf(cfgs["issue"]);
    const auto now = DateTime::UtcNow() - DateTime::Epoch();
    // The last two digits of the millisecond clock serve as a draw from 0 to 99. An issue of 30
    // thus makes New of the draws 0 to 29, and only while maxlv is not above 0.
    DB::UserGroup->SetGroupID(static_cast<int>(now.milliseconds % 100));
    const bool isNew = maxlv <= 0 && DB::UserGroup->GroupID() < issue;
    SetKType(isNew ? UserGroupType::New : UserGroupType::Old);
  }
  SDKAnalytics::I()
      .Track("")
      .Add("NewVersion", kType() == UserGroupType::New ? "yes" : "no")
      .UserSet();
  UpdateGroup(cfgs);
}

void UserGroupMgr::UpdateGroup(const std::optional<Json>& cfgs) {
  const std::optional<Json> file = cfgs ? cfgs : ReadGroupFile();
  const std::string name = fmt::format("group{}", static_cast<int>(kType()));
  // Emptied before the check below, so a missing object leaves names unredirected instead of on
  // the former group's variants.
  group.clear();
  const Json& redirects = file ? (*file)[name] : Json();
  if (!redirects.IsObject()) {
    Log::Error("The group file has no object " + name);
    return;
  }
  for (const auto& [from, to] : redirects.AsObject())
    if (to.IsString()) group.Append(from, to.AsString());
}

std::string UserGroupMgr::Redirect(const std::string& sFile) const {
  const std::string* variant = group.Find(sFile);
  return variant ? *variant : sFile;
}
