/*
 * Passes each typed read and write on to the device's preferences, and builds the types that these
 * lack, bool and date, from int and text.
 */
#include "framework/loading/storage_mgr.h"

#include "platform/device.h"
#include "platform/preferences.h"

namespace StorageMgr {
namespace {

Preferences& Store() { return Device::Get().preferences(); }

}  // namespace

int GetInt(const std::string& key, int value) { return Store().GetInt(key, value); }
void SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
float GetFloat(const std::string& key, float value) { return Store().GetFloat(key, value); }
void SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
std::string GetString(const std::string& key, const std::string& value) {
  return Store().GetString(key, value);
}
void SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
// Only a stored 1 reads as true; a 2 gives false, whatever the default is. The default counts only
// when the key has no value.
bool GetBool(const std::string& key, bool b) { return GetInt(key, b ? 1 : 0) == 1; }
void SetBool(const std::string& key, bool b) { SetInt(key, b ? 1 : 0); }
bool IsHave(const std::string& key) { return Store().Has(key); }
void DelKey(const std::string& key) { Store().Delete(key); }

DateTime GetDateTime(const std::string& key, DateTime value) {
  const std::string text = GetString(key);
  // An empty stored text counts as no text and gives `value`.
  return text.empty() ? value : MDateTime::Parse(text);
}

}  // namespace StorageMgr
