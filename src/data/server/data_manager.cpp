/*
 * Talks to the data server on behalf of the stores and runs profile-wide steps over all of them. A
 * sign-in sets the token and loads the user's pending changes; LoadData then fetches the server
 * copy or falls back to the device, runs the callback and starts the queues. Replies to both kinds
 * of request pass through one check, so a failed request, a refusal and an unreadable body look
 * the same to callers.
 */
#include "data/server/data_manager.h"

#include "data/server/http_manager.h"
#include "services/analytics/sdk_analytics.h"

namespace DataCenter {
namespace {

/// The reply's envelope when the request succeeded and the server says so; else none.
std::optional<DataInfo> Accepted(const platform::HttpResponse* response) {
  // No response at all means that the request itself failed.
  if (!response) return std::nullopt;
  try {
    const Json reply = Json::Parse(response->body);
    // The result is unused; the call is there for its type check, ahead of the lookup by name.
    reply.AsObject();
    // Without this, a reply that lacks the code would be taken for a refusal, not for an
    // unreadable one.
    if (!reply["code"].IsNumber()) throw JsonError("it has no code");
    DataInfo info = FromJson<DataInfo>(reply);
    if (info.code == 1) return info;
    Log::Warning(fmt::format("The data server refused: {} {}", info.code, info.msg.value_or("")));
  } catch (const JsonError& error) {
    Log::Warning(fmt::format("The data server's reply is unreadable: {}", error.what()));
  }
  return std::nullopt;
}

void SetLoginUser(const char* value) {
  SDKAnalytics::I().Track("").Add("LoginUser", value).UserSet();
}

}  // namespace

DataManager& DataManager::I() {
  static DataManager instance;
  return instance;
}

void DataManager::Logined(const std::string& token, const std::string& userid) {
  bLogined = true;
  // Changes on sign-in and sign-out alike, so work begun in one session can be told from work of
  // the next.
  ++nSession;
  _sToken = token;
  for (const auto& store : dictCls()) store->InitQueueDispatch(userid);
  SetLoginUser("yes");
}

void DataManager::Logout() {
  bLogined = false;
  ++nSession;
  _sToken.clear();
  SetLoginUser("no");
}

platform::HttpRequest DataManager::Request(platform::HttpRequest::Method method,
                                           bool keepAlive) const {
  platform::HttpRequest request = HttpManager::Request(_urlHot, method, keepAlive, true);
  request.headers.Append("Content-Type", "application/json");
  // The token is read when the request is built, so a request made after Logout carries an empty
  // one.
  request.headers.Append("Authorization", "Bearer " + _sToken);
  return request;
}

int DataManager::HttpGet(std::function<void(std::optional<RemoteProfile>)> cbFinish) {
  return HttpManager::Send(
      Request(platform::HttpRequest::Method::Get, false),
      [cbFinish = std::move(cbFinish)](const platform::HttpResponse* response) {
        std::optional<DataInfo> info = Accepted(response);
        if (!info) return cbFinish(std::nullopt);
        // Starting from an empty object makes a reply without stores arrive as an object, which
        // callers can tell from a failure.
        Json data = Json::Object();
        for (auto& [name, store] : info->data) data.Set(name, store);
        cbFinish(std::move(data));
      });
}

int DataManager::Post(const std::string& dbname, const DataInfo& info, Action<bool> cbFinish) {
  Json body = Json::Object();
  // The server takes flat keys: field "maxlv" of store "User" is sent as "User.maxlv".
  const std::string prefix = dbname + '.';
  for (const auto& [key, value] : info.data) body.Set(prefix + key, value);
  platform::HttpRequest request = Request(platform::HttpRequest::Method::Post, true);
  request.body = body.Dump();
  return HttpManager::Send(std::move(request), [cbFinish](const platform::HttpResponse* response) {
    // True only for an accepted reply, so a refusal counts as not sent.
    cbFinish(Accepted(response).has_value());
  });
}

void DataManager::Abort(int request) { HttpManager::Abort(request); }

void DataManager::LoadLocalData() {
  for (const auto& store : dictCls()) store->ReadLocalData();
}
void DataManager::WriteLocalDataAll() {
  for (const auto& store : dictCls()) store->WriteLocalData();
}
void DataManager::DelLocalDataAll() {
  for (const auto& store : dictCls()) store->DelLocalData();
}
void DataManager::InitLocalDataAll() {
  for (const auto& store : dictCls()) store->InitLocalData();
}
void DataManager::ReadPermanentDataAll() {
  for (const auto& store : dictCls()) store->ReadPermanentData();
}
void DataManager::UploadDataAllToRemote() {
  for (const auto& store : dictCls()) store->UploadDataAllToRemote();
}
void DataManager::DequeueEnabled() {
  // Without a signed-in user the queues are left alone; LoadData relies on this when it calls here
  // in both cases.
  if (bLogined)
    for (const auto& store : dictCls()) store->DequeueEnabled();
}
void DataManager::DequeueDisable() {
  if (bLogined)
    for (const auto& store : dictCls()) store->DequeueDisable();
}

std::optional<std::vector<std::unique_ptr<AbsDataModel>>> DataManager::ParseRemote(
    const RemoteProfile& data) {
  std::vector<std::unique_ptr<AbsDataModel>> models;
  // Adds exactly one model per store, in the stores' order, because LoadRemoteData pairs the two
  // by index.
  for (const auto& store : dictCls()) {
    const Json& entry = data[store->GetName()];
    try {
      models.push_back(entry.IsNull()
                           ? store->Create()
                           : store->Parse(Json::Parse(store->GetRemoteDataToString(entry.Dump()))));
    } catch (const JsonError& error) {
      Log::Warning(
          fmt::format("The server's copy of {} is unreadable: {}", store->GetName(), error.what()));
      // One unreadable store discards the whole result, so a profile is never taken over in part.
      return std::nullopt;
    }
  }
  return models;
}

bool DataManager::LoadRemoteData(const RemoteProfile& data) {
  // Comes before parsing, so the local copies are in place even when the server's profile is
  // rejected.
  LoadLocalData();
  const auto models = ParseRemote(data);
  if (!models) return false;
  // A store that the profile lacks keeps its local data; the defaults that ParseRemote made for it
  // are not applied.
  for (size_t i = 0; i < dictCls().size(); ++i)
    if (data.Has(dictCls()[i]->GetName())) dictCls()[i]->SetData(*(*models)[i]);
  return true;
}

void DataManager::LoadData(Action<> callback) {
  // Shared by the signed-in and signed-out paths. The result of LoadRemoteData can be ignored,
  // since on failure it has already read the local copies.
  const auto finish = [this, callback](const std::optional<RemoteProfile>& data) {
    if (data)
      LoadRemoteData(*data);
    else
      LoadLocalData();
    // Runs before the queues start, so whatever the callback changes in the stores is in place by
    // then.
    callback();
    DequeueEnabled();
  };
  if (bLogined)
    HttpGet(finish);
  else
    finish(std::nullopt);
}

}  // namespace DataCenter
