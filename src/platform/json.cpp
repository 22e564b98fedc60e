/*
 * Converts between JSON text and the Json tree, and implements that tree's checked access. Parse
 * goes through the library's tree and FromTree, and Dump goes back through ToTree. A value has a
 * slot for each sort of content and kind_ tells which one counts; the unused slots keep their
 * defaults, which equality relies on. The typed readers check the kind through Expect, while
 * operator[] answers null instead of throwing.
 */
#include "platform/json.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

namespace platform {
namespace {

using Tree = nlohmann::ordered_json;

// Our readers recurse, so text from outside must not choose the depth.
constexpr int kMaxDepth = 100;

Json FromTree(const Tree& tree) {
  if (tree.is_boolean()) return tree.get<bool>();
  // Must precede the integer test, which is also true for unsigned numbers. 18446744073709551615
  // does not fit int64_t and becomes a double, losing its last digits.
  if (tree.is_number_unsigned() && !std::in_range<int64_t>(tree.get<uint64_t>()))
    return tree.get<double>();
  if (tree.is_number_integer()) return tree.get<int64_t>();
  if (tree.is_number()) return tree.get<double>();
  if (tree.is_string()) return tree.get<std::string>();
  if (tree.is_array()) {
    Json::Array items;
    items.reserve(tree.size());
    for (const Tree& item : tree) items.push_back(FromTree(item));
    return items;
  }
  if (!tree.is_object()) return {};
  Json::Object members;
  for (const auto& member : tree.items()) members.Append(member.key(), FromTree(member.value()));
  return members;
}

Tree ToTree(const Json& json) {
  Tree tree;
  switch (json.kind()) {
    case Json::Kind::Null: break;
    case Json::Kind::Bool: return json.AsBool();
    case Json::Kind::Integer: return json.AsInt64();
    case Json::Kind::Real: return json.AsDouble();
    case Json::Kind::String: return json.AsString();
    case Json::Kind::Array:
      // Starting from an explicit array, and below from an object, makes empty ones print as []
      // and {} rather than null.
      tree = Tree::array();
      for (const Json& item : json.AsArray()) tree.push_back(ToTree(item));
      break;
    case Json::Kind::Object:
      tree = Tree::object();
      for (const auto& [key, value] : json.AsObject()) tree[key] = ToTree(value);
      break;
  }
  return tree;
}

}  // namespace

Json::Json() = default;
// A flag shares integer_ with whole numbers, as 0 or 1.
Json::Json(bool value) : kind_(Kind::Bool), integer_(value) {}
Json::Json(int value) : Json(int64_t{value}) {}
Json::Json(int64_t value) : kind_(Kind::Integer), integer_(value) {}
Json::Json(double value) : kind_(Kind::Real), real_(value) {}
// Without this overload a string literal would convert to bool.
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(std::string value) : kind_(Kind::String), text_(std::move(value)) {}
Json::Json(Array items) : kind_(Kind::Array), items_(std::move(items)) {}
Json::Json(Object members) : kind_(Kind::Object), members_(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Parse(std::string_view text) {
  try {
    return FromTree(Tree::parse(text, [](int depth, Tree::parse_event_t, Tree&) {
      // JsonError is not one of the library's exceptions, so it passes the handler below
      // unchanged.
      if (depth > kMaxDepth) throw JsonError("nested too deeply");
      return true;
    }));
  } catch (const Tree::exception& error) {
    // The parser quotes what it last read, which may be part of a secret.
    const std::string_view message = error.what();
    // Keeps what lies between the library's "[...] " tag and "; last read". Without the latter,
    // the count is so large that substr runs to the end.
    const size_t start = message.find("] ") + 2;
    throw JsonError(std::string(message.substr(start, message.find("; last read") - start)));
  }
}

std::optional<Json> Json::TryParse(std::string_view text) {
  try {
    return Parse(text);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

std::string Json::Dump() const {
  // Prints on one line and leaves non-ASCII text unescaped. Invalid UTF-8 becomes the replacement
  // character instead of throwing, and a NaN or infinity prints as null.
  return ToTree(*this).dump(-1, ' ', false, Tree::error_handler_t::replace);
}

void Json::Expect(bool holds, const char* wanted) const {
  // Indexed by kind_, so the names must follow the order of Kind.
  static constexpr const char* kNames[] = {"null",   "a flag", "a number", "a real number",
                                           "a text", "a list", "an object"};
  if (!holds) throw JsonError(fmt::format("expected {}, found {}", wanted, kNames[int(kind_)]));
}

bool Json::AsBool() const {
  Expect(IsBool(), "true or false");
  return integer_ != 0;
}

// 3000000000 fits AsInt64 but throws here.
int Json::AsInt() const {
  const int64_t value = AsInt64();
  Expect(std::in_range<int>(value), "a 32-bit number");
  return static_cast<int>(value);
}

int64_t Json::AsInt64() const {
  if (kind_ == Kind::Integer) return integer_;
  // A real passes only if it is whole: 3.0 reads as 3 and 3.5 throws. The bound lies below 2^63,
  // about 9.22e18, so the cast cannot overflow, and NaN fails the comparison.
  Expect(kind_ == Kind::Real && real_ == std::floor(real_) && std::abs(real_) < 9e18,
         "a whole number");
  return static_cast<int64_t>(real_);
}

// Integers beyond 2^53 may be rounded.
double Json::AsDouble() const {
  Expect(IsNumber(), "a number");
  return kind_ == Kind::Real ? real_ : static_cast<double>(integer_);
}

const std::string& Json::AsString() const {
  Expect(IsString(), "a text");
  return text_;
}

const Json::Array& Json::AsArray() const {
  Expect(IsArray(), "a list");
  return items_;
}

const Json::Object& Json::AsObject() const {
  Expect(IsObject(), "an object");
  return members_;
}

// Only a null changes kind; any other value that is not a list throws and stays as it was.
Json::Array& Json::EditArray() {
  if (IsNull()) kind_ = Kind::Array;
  Expect(IsArray(), "a list");
  return items_;
}

Json::Object& Json::EditObject() {
  if (IsNull()) kind_ = Kind::Object;
  Expect(IsObject(), "an object");
  return members_;
}

// A missing member gives a shared null, so lookups can be chained through absent levels. On
// anything but an object members_ is empty, and the result is the same null.
const Json& Json::operator[](std::string_view key) const {
  static const Json kNull;
  const Json* member = members_.Find(key);
  return member ? *member : kNull;
}

const Json& Json::At(size_t index) const {
  // AsArray rejects other kinds first. Index 2 in a list of 2 reports "expected 3 items".
  if (index >= AsArray().size()) throw JsonError(fmt::format("expected {} items", index + 1));
  return items_[index];
}

// Turns a null into an object first, and returns this value so that calls can be chained.
Json& Json::Set(const std::string& key, Json value) {
  EditObject()[key] = std::move(value);
  return *this;
}

Json& Json::Push(Json value) {
  EditArray().push_back(std::move(value));
  return *this;
}

bool Json::operator==(const Json& other) const {
  // Different kinds can be equal only as integer against real, compared as doubles.
  if (kind_ != other.kind_) return IsNumber() && other.IsNumber() && AsDouble() == other.AsDouble();
  return integer_ == other.integer_ && real_ == other.real_ && text_ == other.text_ &&
         items_ == other.items_ && members_.size() == other.members_.size() &&
         std::all_of(members_.begin(), members_.end(), [&](const auto& member) {
           // Has is needed because a missing member reads as null: otherwise {"a":null} would
           // equal {"b":null}. Equal sizes make checking one direction enough.
           return other.Has(member.first) && other[member.first] == member.second;
         });
}

}  // namespace platform
