/*
 * Reads and writes delimited lists. Reading goes through Split for the parts and Parse for each
 * number, so all numbers follow the same rules on blanks, signs and leftovers. Split returns views
 * into the caller's text, which must stay alive while they are used.
 */
#include "framework/util/string_extend.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

namespace StringExtend {
namespace {

std::string_view Trimmed(std::string_view part) {
  const size_t first = part.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return part.substr(first, part.find_last_not_of(" \t\r\n") - first + 1);
}

// from_chars accepts neither leading blanks nor a plus sign, so both are removed first. Reading
// has to stop exactly at the end of the text: "12x", a blank part and a number too large for the
// type all throw.
template <class Number>
Number Parse(std::string_view part, const char* what) {
  std::string_view text = Trimmed(part);
  // A plus sign is taken as a sign; a second sign after it is not.
  if (text.starts_with('+') && !text.substr(1).starts_with('-')) text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size())
    throw std::invalid_argument(fmt::format("\"{}\" is no {}", part, what));
  return value;
}

}  // namespace

std::vector<std::string_view> Split(std::string_view da, char one) {
  std::vector<std::string_view> parts;
  for (size_t start = 0;;) {
    const size_t end = da.find(one, start);
    // For the last part end is npos, and substr cuts the oversized length to what is left. "1,,2"
    // gives three parts, and an empty text gives one empty part.
    parts.push_back(da.substr(start, end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

int ParseInt(std::string_view part) { return Parse<int>(part, "whole number"); }

std::vector<int> ToInt(std::string_view da, char one) {
  std::vector<int> numbers;
  for (const std::string_view part : Split(da, one)) numbers.push_back(ParseInt(part));
  return numbers;
}

std::optional<IntGrid> ToInt(std::string_view da, int col, char one, char two) {
  if (da.empty()) return std::nullopt;
  IntGrid grid;
  for (const std::string_view row : Split(da, one)) {
    const std::vector<int> numbers = ToInt(row, two);
    if (std::ssize(numbers) < col)
      throw std::out_of_range(fmt::format("\"{}\" has fewer than {} numbers", row, col));
    // "1|2|9" with col 2 keeps {1, 2}. The dropped numbers were still parsed, so a bad one among
    // them fails the call.
    grid.emplace_back(numbers.begin(), numbers.begin() + col);
  }
  return grid;
}

engine::Vec2 ToVector2(std::string_view con) {
  // The views in parts point into this string, so it has to outlive the parsing below.
  std::string bare;
  for (const char c : con)
    if (c != '(' && c != ')') bare += c;
  const std::vector<std::string_view> parts = Split(bare, ',');
  if (parts.size() < 2) throw std::out_of_range(fmt::format("\"{}\" is no vector", con));
  return {Parse<float>(parts[0], "number"), Parse<float>(parts[1], "number")};
}

std::vector<engine::Vec2> ToVector2(std::string_view con, char one) {
  std::vector<engine::Vec2> points;
  for (const std::string_view part : Split(con, one)) points.push_back(ToVector2(part));
  return points;
}

// {{1, 2}, {2, 1}} appends "1|2,2|1"; text already in sb gets no comma before the first row.
void SetArray(std::string& sb, const IntGrid& values) {
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) sb += ',';
    sb += fmt::format("{}", fmt::join(values[i], "|"));
  }
}

void SetArray(std::string& sb, const platform::OrderedMap<int, int>& values) {
  bool first = true;
  for (const auto& [key, value] : values) {
    // exchange returns true just once, so only the first pair goes without a comma.
    if (!std::exchange(first, false)) sb += ',';
    sb += fmt::format("{}|{}", key, value);
  }
}

}  // namespace StringExtend
