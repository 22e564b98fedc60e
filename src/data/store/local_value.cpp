/*
 * Translates field values between JSON and the two key-value stores of the device: the credential
 * store, which holds secrets as text, and the preference store, which holds the rest by the
 * field's kind. Read and Write must stay mirror images, because the kind is not stored beside the
 * value and has to come from the caller each time. Nothing is cached here, so each call goes
 * through to the device's stores.
 */
#include "data/store/local_value.h"

#include <cmath>

#include "platform/credentials.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace DataCenter::Local {
namespace {

Preferences& Prefs() { return Device::Get().preferences(); }
Credentials& Secrets() { return Device::Get().credentials(); }

// Guards the cast to int in Read: 3.0 passes, while 2.5 and 2147483648 do not.
bool IsWhole(const Json& value) {
  return value.IsNumber() && value.AsDouble() == std::floor(value.AsDouble()) &&
         std::abs(value.AsDouble()) < 2147483648.0;
}

}  // namespace

bool Has(const std::string& key, bool secret) {
  return secret ? Secrets().Has(key) : Prefs().Has(key);
}

std::optional<Json> Read(const std::string& key, FieldInfo::Kind kind, bool secret) {
  // The kind plays no part for a secret: its text comes back as a JSON string.
  if (secret) {
    const std::optional<std::string> text = Secrets().Read(key);
    return text ? std::optional<Json>(*text) : std::nullopt;
  }
  const Json stored = Prefs().Get(key);
  switch (kind) {
    case FieldInfo::Kind::Int:
      if (IsWhole(stored)) return Json(static_cast<int>(stored.AsDouble()));
      break;
    case FieldInfo::Kind::Real:
      if (stored.IsNumber()) return stored;
      break;
    case FieldInfo::Kind::Flag:
      // Flags are kept as 1 or 0; another whole number, such as 2, reads as false, and text reads
      // as none.
      if (IsWhole(stored)) return Json(stored.AsDouble() == 1);
      break;
    case FieldInfo::Kind::Text:
      if (stored.IsString()) return stored;
      break;
    case FieldInfo::Kind::Other:
      if (stored.IsString()) return Json::TryParse(stored.AsString());
      break;
  }
  return std::nullopt;
}

void Write(const std::string& key, FieldInfo::Kind kind, bool secret, const Json& value) {
  if (key.empty()) return;
  if (secret) return Secrets().Write(key, value.IsString() ? value.AsString() : value.Dump());
  switch (kind) {
    case FieldInfo::Kind::Int: return Prefs().SetInt(key, value.AsInt());
    case FieldInfo::Kind::Real: return Prefs().SetFloat(key, value.AsFloat());
    case FieldInfo::Kind::Flag: return Prefs().SetInt(key, value.AsBool() ? 1 : 0);
    case FieldInfo::Kind::Text:
      // A value that is no string becomes empty text here, not its JSON dump.
      return Prefs().SetString(key, value.IsString() ? value.AsString() : "");
    case FieldInfo::Kind::Other: return Prefs().SetString(key, value.Dump());
  }
}

// A string is stored raw, without quotes, and so reads back as Kind::Text, while a list or an
// object is stored as its dump and reads back as Kind::Other.
void WriteLoose(const std::string& key, const Json& value) {
  if (key.empty()) return;
  if (value.IsBool()) return Prefs().SetInt(key, value.AsBool() ? 1 : 0);
  if (value.IsNumber() || value.IsString()) return Prefs().Set(key, value);
  Prefs().SetString(key, value.Dump());
}

void Delete(const std::string& key, bool secret) {
  if (secret)
    Secrets().Delete(key);
  else
    Prefs().Delete(key);
}

}  // namespace DataCenter::Local
