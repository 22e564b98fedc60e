#pragma once

#include "data/store/abs_dispatch_servlet.h"
#include "platform/http.h"

namespace DataCenter {

/// A store's name to its JSON object, as the data server holds the profile.
using RemoteProfile = Json;

/// The client of the game's data server, and the owner of the sixteen stores.
class DataManager final : public AbsDispatchServlet {
 public:
  static DataManager& I();

  /// The data server's address; both requests go to it.
  void SetUrl(std::string sURL) { _urlHot = std::move(sURL); }
  /// Signs in and loads that user's pending changes; the queues start later.
  void Logined(const std::string& token, const std::string& userid);
  void Logout();

  /// Fetches every store; `cbFinish` gets the reply's data (an object, perhaps empty) or none.
  int HttpGet(std::function<void(std::optional<RemoteProfile>)> cbFinish);
  int Post(const std::string& dbname, const DataInfo& info, Action<bool> cbFinish) override;
  void Abort(int request) override;

  // Over every store, in registration order.
  void LoadLocalData();
  void WriteLocalDataAll();
  void DelLocalDataAll();
  void InitLocalDataAll();
  void ReadPermanentDataAll();
  void UploadDataAllToRemote();
  void DequeueEnabled();
  void DequeueDisable();

  /// Each store's server copy, with this player's unsent changes laid over it, as a model; a
  /// store that the server does not hold gets its defaults. None, and a log line, when any store
  /// does not read as its model: then nothing may be taken from the profile.
  std::optional<std::vector<std::unique_ptr<AbsDataModel>>> ParseRemote(const RemoteProfile& data);
  /// Reads every store locally, then lays the server copies over the uploaded fields. False,
  /// with only the local copies read, when the profile does not read.
  bool LoadRemoteData(const RemoteProfile& data);
  /// Signed in: the server copy, else the local one; then `callback` and the queues.
  void LoadData(Action<> callback);

 private:
  DataManager() = default;
  platform::HttpRequest Request(platform::HttpRequest::Method method, bool keepAlive) const;

  std::string _sToken;
  std::string _urlHot;
};

}  // namespace DataCenter
