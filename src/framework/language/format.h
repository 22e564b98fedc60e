#pragma once

#include <optional>
#include <string>
#include <vector>

/// A number or a text for a placeholder.
struct FormatArg {
  FormatArg(const char* value) : text(value) {}
  FormatArg(std::string value) : text(std::move(value)) {}
  template <class Number>
  requires std::is_arithmetic_v<Number> FormatArg(Number value)
      : number(static_cast<double>(value)) {}

  std::string text;
  std::optional<double> number;
};

using FormatArgs = std::vector<FormatArg>;

/// Fills placeholders in a text that comes from data: {0}, {0:D2} (padded), {0:N0} (grouped) and
/// {0:F1} (decimals); a doubled brace is a brace. With a wrong placeholder the text stays as it
/// is and an error is recorded. Formats that are written in the code use fmt::format.
std::string Format(const std::string& format, const FormatArgs& args);
