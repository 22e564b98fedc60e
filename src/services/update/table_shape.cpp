#include "services/update/table_shape.h"

#include <charconv>
#include <utility>

namespace Downloaded {
namespace {

using platform::Json;
using platform::JsonError;

/// Two shapes as one: a place where they disagree on the kind is free (null); a real number
/// admits any number; objects keep every member of either.
Json Merged(const Json& a, const Json& b) {
  if (a.IsNumber() && b.IsNumber()) return a.kind() == Json::Kind::Real ? a : b;
  if (a.kind() != b.kind()) return {};
  if (a.IsArray()) {
    if (a.AsArray().empty() || b.AsArray().empty()) return a.AsArray().empty() ? b : a;
    return Json::Array{Merged(a.At(0), b.At(0))};
  }
  if (!a.IsObject()) return a;
  Json merged = a;
  for (const auto& [name, value] : b.AsObject())
    merged.Set(name, a.Has(name) ? Merged(a[name], value) : value);
  return merged;
}

/// The value with the rows of each list merged into one.
Json ShapeOf(const Json& value) {
  if (value.IsArray()) {
    const Json::Array& rows = value.AsArray();
    if (rows.empty()) return value;
    Json row = ShapeOf(rows.front());
    for (size_t i = 1; i < rows.size(); ++i) row = Merged(row, ShapeOf(rows[i]));
    return Json::Array{std::move(row)};
  }
  if (!value.IsObject()) return value;
  Json members = Json::Object();
  for (const auto& [name, member] : value.AsObject()) members.Set(name, ShapeOf(member));
  return members;
}

/// A real is free: a field that the packaged copy fills with whole numbers may hold fractions.
bool FitsWholeNumber(const Json& value) {
  if (value.kind() != Json::Kind::Integer) return value.IsNumber();
  try {
    value.AsInt();
    return true;
  } catch (const JsonError&) {
    return false;
  }
}

bool IsNumberText(const Json& value) {
  if (!value.IsString()) return false;
  const std::string& text = value.AsString();
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size();
}

bool Fits(const Json& value, const Json& shape, bool numbersAsText) {
  if (shape.IsNull() || value.IsNull()) return true;
  if (shape.IsNumber() && numbersAsText) return value.IsNumber() || IsNumberText(value);
  if (shape.kind() == Json::Kind::Integer) return FitsWholeNumber(value);
  if (shape.IsNumber()) return value.IsNumber();
  if (value.kind() != shape.kind()) return false;
  if (shape.IsArray()) {
    if (shape.AsArray().empty()) return true;
    for (const Json& row : value.AsArray())
      if (!Fits(row, shape.At(0), numbersAsText)) return false;
    return true;
  }
  if (!shape.IsObject()) return true;
  for (const auto& [name, member] : value.AsObject())
    if (shape.Has(name) && !Fits(member, shape[name], numbersAsText)) return false;
  return true;
}

bool IsEmpty(const Json& value) {
  return (value.IsArray() && value.AsArray().empty()) ||
         (value.IsObject() && value.AsObject().empty());
}

}  // namespace

bool FitsPackagedShape(const Json& downloaded, const Json& packaged, bool numbersAsText) {
  if (IsEmpty(downloaded) && !IsEmpty(packaged)) return false;
  return Fits(downloaded, ShapeOf(packaged), numbersAsText);
}

}  // namespace Downloaded
