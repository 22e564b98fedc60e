#pragma once

#include <string>
#include <string_view>

/// The addresses, ids and keys by which the services reach their servers and SDKs.
namespace ServiceSettings {

/// The player's setting, else the packaged one (resources/settings.json names them all).
std::string Text(std::string_view name);
/// For tests and tools: takes effect until the end of the run.
void Set(const std::string& name, const std::string& value);

}  // namespace ServiceSettings
