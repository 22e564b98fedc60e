/*
 * Lays the entries of a JSON file over a set of defaults. Override passes each entry to Set, which
 * looks the name up through Get first, so a file can change known names but not add any.
 */
#include "platform/settings.h"

#include "platform/files.h"
#include "platform/log.h"

namespace platform {

void Settings::Override(const std::string& path) {
  const std::optional<std::string> text = Files::Read(path);
  if (!text) throw StartupError(fmt::format("Cannot read the settings file {}.", path));
  try {
    const Json overrides = Json::Parse(*text);
    for (const auto& [name, value] : overrides.AsObject()) Set(name, value);
  } catch (const JsonError& error) {
    throw StartupError(fmt::format("The settings file {} is malformed: {}.", path, error.what()));
  }
}

const Json& Settings::Get(std::string_view name) const {
  if (!values_.Has(name)) throw JsonError(fmt::format("there is no setting \"{}\"", name));
  return values_[name];
}

void Settings::Set(const std::string& name, Json value) {
  const Json& current = Get(name);
  // Whole and real numbers may replace each other: a default of 5 accepts 2.5.
  if (current.kind() != value.kind() && !(current.IsNumber() && value.IsNumber()))
    throw JsonError(fmt::format("\"{}\" has a value of the wrong kind", name));
  values_.Set(name, std::move(value));
}

}  // namespace platform
