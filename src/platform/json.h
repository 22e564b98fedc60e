#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ordered_map.h"

namespace platform {

class JsonError final : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// A JSON tree whose objects keep their order. It exists so that only json.cpp pays for compiling
/// the parser. The `As…` readers throw JsonError on a value of another kind.
class Json {
 public:
  enum class Kind { Null, Bool, Integer, Real, String, Array, Object };
  using Array = std::vector<Json>;
  using Object = OrderedMap<std::string, Json>;

  Json();
  Json(bool value);
  Json(int value);
  Json(int64_t value);
  Json(double value);
  Json(const char* value);
  Json(std::string value);
  Json(Array items);
  Json(Object members);
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  static Json Parse(std::string_view text);
  static std::optional<Json> TryParse(std::string_view text);
  std::string Dump() const;

  Kind kind() const { return kind_; }
  bool IsNull() const { return kind_ == Kind::Null; }
  bool IsBool() const { return kind_ == Kind::Bool; }
  bool IsNumber() const { return kind_ == Kind::Integer || kind_ == Kind::Real; }
  bool IsString() const { return kind_ == Kind::String; }
  bool IsArray() const { return kind_ == Kind::Array; }
  bool IsObject() const { return kind_ == Kind::Object; }

  bool AsBool() const;
  int AsInt() const;
  int64_t AsInt64() const;
  double AsDouble() const;
  float AsFloat() const { return static_cast<float>(AsDouble()); }
  const std::string& AsString() const;
  const Array& AsArray() const;
  const Object& AsObject() const;
  /// The mutable forms turn a null into an empty array or object.
  Array& EditArray();
  Object& EditObject();

  /// A member, or null when there is none or this is no object.
  const Json& operator[](std::string_view key) const;
  const Json& At(size_t index) const;
  bool Has(std::string_view key) const { return members_.contains(key); }
  Json& Set(const std::string& key, Json value);
  Json& Push(Json value);

  /// Member order does not count, and 1 equals 1.0.
  bool operator==(const Json& other) const;

 private:
  void Expect(bool holds, const char* wanted) const;

  Kind kind_ = Kind::Null;
  int64_t integer_ = 0;
  double real_ = 0;
  std::string text_;
  Array items_;
  Object members_;
};

}  // namespace platform
