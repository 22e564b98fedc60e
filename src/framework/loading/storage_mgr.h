#pragma once

#include "framework/prelude.h"
#include "platform/date_time.h"
#include "platform/json_record.h"

/// Typed access to the preferences. Each caller owns its keys.
namespace StorageMgr {

int GetInt(const std::string& key, int value = 0);
void SetInt(const std::string& key, int value);
float GetFloat(const std::string& key, float value = 0);
void SetFloat(const std::string& key, float value);
std::string GetString(const std::string& key, const std::string& value = "");
void SetString(const std::string& key, const std::string& value);
bool GetBool(const std::string& key, bool b = false);
void SetBool(const std::string& key, bool b);
/// `value` without a stored text; the present time when that text is no date.
DateTime GetDateTime(const std::string& key, DateTime value);
bool IsHave(const std::string& key);
void DelKey(const std::string& key);

/// `json` is the default. It also stands in for a stored text that does not read as a T, so that
/// one damaged value cannot fail at every launch.
template <class T>
T GetObject(const std::string& key, const std::string& json) {
  try {
    return FromJson<T>(Json::Parse(GetString(key, json)));
  } catch (const JsonError& error) {
    Log::Warning(fmt::format("The preference {} is unreadable: {}", key, error.what()));
    return FromJson<T>(Json::Parse(json));
  }
}

template <class T>
void SetObject(const std::string& key, const T& obj) {
  SetString(key, ToJson(obj).Dump());
}

}  // namespace StorageMgr

namespace MDateTime {

inline DateTime Parse(const std::string& s, DateTime defaultTime) {
  return DateTime::TryParse(s).value_or(defaultTime);
}
inline DateTime Parse(const std::string& s) { return Parse(s, DateTime::Now()); }

}  // namespace MDateTime

struct StructWinRank {
  int score = 0;
  int rank = 0;
  RECORD(StructWinRank, score, rank)
};
