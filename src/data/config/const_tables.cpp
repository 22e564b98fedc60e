/*
 * Fills the static fields of the constant tables from JSON objects. Each Init() hands its struct
 * and file to FillTable(), which walks the struct's described members, looks each one up by name
 * and lets Fill() convert the value to the field's type. Errors are logged, not thrown on, so a
 * bad value costs one field and a missing file leaves the table as it was.
 */
#include "data/config/const_tables.h"

#include <cfenv>
#include <charconv>
#include <cmath>

#include "data/config/user_group_mgr.h"
#include "platform/json_record.h"
#include "platform/log.h"

namespace {

using platform::Json;
using platform::JsonError;

/// A number, rounded to the nearest whole number with ties to even, or a numeric text.
double Number(const Json& value) {
  if (value.IsNumber()) return value.AsDouble();
  const std::string& text = value.AsString();
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be a number: "12" passes, "12px" throws.
  if (error != std::errc() || end != text.data() + text.size())
    throw JsonError("\"" + text + "\" is no number");
  return number;
}

template <class Field>
void Fill(Field& field, const Json& value) {
  if constexpr (std::is_same_v<Field, int>) {
    // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    const double rounded = std::nearbyint(Number(value));
    // Checked before the cast to int: 3000000000 throws, and the field keeps its value.
    if (!std::in_range<int>(static_cast<long long>(rounded))) throw JsonError("out of range");
    field = static_cast<int>(rounded);
  } else if constexpr (std::is_same_v<Field, float>) {
    field = static_cast<float>(Number(value));
  } else if constexpr (std::is_same_v<Field, bool>) {
    field = value.AsBool();
  } else if constexpr (std::is_same_v<Field, std::string>) {
    field = value.IsNull() ? "" : value.AsString();
  } else {
    // Takes the remaining types, such as the nested lists.
    field = platform::FromJson<Field>(value);
  }
}

/// Fills every static field of T that the file names exactly; the others keep their values. A
/// value of the wrong kind is logged and leaves its field as it was.
template <class T>
void FillTable(const std::string& file) {
  const std::optional<Json> json = UserGroupMgr::I().LoadJson<Json>(file);
  if (!json || !json->IsObject()) {
    platform::Log::Error("The constant table " + file + " is missing or no object");
    return;
  }
  using Members = boost::describe::describe_members<T, boost::describe::mod_public |
                                                           boost::describe::mod_static |
                                                           boost::describe::mod_inherited>;
  // Inherited members are included because cf_const has its fields in two bases. Keys in the file
  // that match no member are ignored.
  platform::ForEachOf(Members(), [&](auto member) {
    const Json* value = json->AsObject().Find(std::string_view(member.name));
    if (!value) return;
    try {
      Fill(*member.pointer, *value);
    } catch (const JsonError& error) {
      platform::Log::Error(fmt::format("{}: {} is unusable: {}", file, member.name, error.what()));
    }
  });
}

}  // namespace

void cf_const::Init() { FillTable<cf_const>("Json/cf_const"); }
void gift_const::Init() { FillTable<gift_const>("Json/gift_const"); }
void difficulty_const::Init() { FillTable<difficulty_const>("Json/difficulty_const"); }
void activity_const::Init() { FillTable<activity_const>("Json/activity_const"); }
