#pragma once

#include <map>
#include <optional>

#include "services/sdk/native_invoke.h"

/// The cloud document store. Every request is answered by key; updates, writes and reads are
/// numbered separately.
class FirestoreSDK final : public standins::BridgeReceiver {
 public:
  static constexpr const char* kClass = "com.quendro.sdk.firebase.FirestoreSDK";
  /// The document's JSON text, none when the store sent no data; and the store's code.
  using ReadCallback = Action<std::optional<std::string>, std::string>;

  /// The instance, which is also the answer object; made on first use.
  static FirestoreSDK& I();

  void Initialize();
  void UpdateDoc(const std::string& table, const std::string& doc, const Json::Object& values,
                 Action<bool> callback);
  void WriteDoc(const std::string& table, const std::string& doc, const Json::Object& values,
                Action<bool> callback);
  void ReadDoc(const std::string& table, const std::string& doc, ReadCallback callback);

  void OnMessage(const std::string& method, const std::string& payload) override;

 private:
  static std::string Key(const std::string& table, const std::string& doc, int& counter);
  static void Finish(std::map<std::string, Action<bool>>& pending, const std::string& payload);
  void FinishRead(const std::string& payload);

  int _nUpdateComplete = 0;
  int _nWriteComplete = 0;
  int _nReadComplete = 0;
  std::map<std::string, Action<bool>> _onUpdateCompleteDelegate;
  std::map<std::string, Action<bool>> _onWriteCompleteDelegate;
  std::map<std::string, ReadCallback> _onReadCompleteDelegate;
};
