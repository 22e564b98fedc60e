#pragma once

#include "data/store/field_table.h"

/// The local copy of profile fields: a key in the preference store, or in the credential store for
/// a secret. Values are JSON as the field table gives them.
namespace DataCenter::Local {

bool Has(const std::string& key, bool secret = false);
/// None when the key is missing or holds nothing that reads as the kind.
std::optional<Json> Read(const std::string& key, FieldInfo::Kind kind, bool secret = false);
void Write(const std::string& key, FieldInfo::Kind kind, bool secret, const Json& value);
/// Encodes by the value's own kind: numbers as numbers, flags as 1 or 0, the rest as text.
void WriteLoose(const std::string& key, const Json& value);
void Delete(const std::string& key, bool secret = false);

}  // namespace DataCenter::Local
