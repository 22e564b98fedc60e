// The upload queue of one store: changes gather for 0.1 s into a change set, the sets are stored
// under the signed-in user's id and reach the server one at a time, in order, a failed one being
// retried unchanged every 10 s for as long as the player stays signed in.

#include "data/server/delay_call_back.h"
#include "data/store/abs_dispatch_servlet.h"
#include "framework/loading/storage_mgr.h"

namespace DataCenter {
namespace {

constexpr double kDebounce = 0.1;
constexpr double kRetry = 10;
const std::string kQueuePrefix = "DispatchQueueStorage.";

std::optional<std::vector<DataInfo>> ReadQueue(const std::string& key) {
  try {
    return FromJson<std::vector<DataInfo>>(Json::Parse(StorageMgr::GetString(key)));
  } catch (const JsonError& error) {
    Log::Warning(fmt::format("The stored queue {} is unreadable: {}", key, error.what()));
    return std::nullopt;
  }
}

}  // namespace

std::string IAssembleDB::QueueKey() const { return kQueuePrefix + _sUserId + "." + _sDBName; }

void IAssembleDB::StoreQueue() {
  StorageMgr::SetString(QueueKey(), platform::ToJson(_queueDispatch).Dump());
}

void IAssembleDB::InitQueueDispatch(const std::string& userid) {
  DequeueDisable();
  _dataCache.clear();
  _sUserId = userid;
  _queueDispatch.clear();
  const std::string older = kQueuePrefix + _sDBName;
  if (StorageMgr::IsHave(QueueKey())) {
    _queueDispatch = ReadQueue(QueueKey()).value_or(std::vector<DataInfo>());
  } else if (StorageMgr::IsHave(older)) {
    if (std::optional<std::vector<DataInfo>> moved = ReadQueue(older)) {
      _queueDispatch = std::move(*moved);
      StoreQueue();
    }
    StorageMgr::DelKey(older);
  }
}

void IAssembleDB::Send() {
  if (std::exchange(_bSending, true)) return;
  _sendTimer = DelayCallBack::Start(kDebounce, [this] { _Debounced(); });
}

void IAssembleDB::_Debounced() {
  _sendTimer = {};
  _bSending = false;
  if (_dataCache.empty()) return;
  const bool lastIsInFlight = _bCurDispatch && _queueDispatch.size() == 1;
  if (!_queueDispatch.empty() && !lastIsInFlight)
    for (auto& [key, value] : _dataCache) PutLast(_queueDispatch.back().data, key, value);
  else
    _queueDispatch.push_back({.data = _dataCache});
  _dataCache.clear();
  StoreQueue();
  DequeueEnabled();
}

void IAssembleDB::DequeueEnabled() {
  if (!_bOpenDequeue) _Dequeue();
}

void IAssembleDB::DequeueDisable() {
  ++_nAttempt;  // whatever answers now belongs to no attempt
  if (_curRequest) _pAbsDispatch.Abort(std::exchange(_curRequest, 0));
  DelayCallBack::Stop(_retryTimer);
  _bOpenDequeue = false;
  _bCurDispatch = false;
}

void IAssembleDB::_Dequeue() {
  DelayCallBack::Stop(_retryTimer);
  if (_queueDispatch.empty() || !_pAbsDispatch.bLogined) {
    _bOpenDequeue = false;
    _bCurDispatch = false;
    return;
  }
  _bOpenDequeue = true;
  _bCurDispatch = true;
  const int attempt = ++_nAttempt;
  const int session = _pAbsDispatch.nSession;
  _curRequest = _pAbsDispatch.Post(_sDBName, _queueDispatch.front(), [=, this](bool success) {
    if (attempt == _nAttempt && session == _pAbsDispatch.nSession) _Completed(success);
  });
}

void IAssembleDB::_Completed(bool success) {
  _curRequest = 0;
  if (!success) {
    _retryTimer = DelayCallBack::Start(kRetry, [this] { _Dequeue(); });
    return;
  }
  _queueDispatch.erase(_queueDispatch.begin());
  _bCurDispatch = false;
  StoreQueue();
  _Dequeue();
}

}  // namespace DataCenter
