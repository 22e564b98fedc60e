/*
 * Fills numbered placeholders in texts that come from data. Format walks the text and hands the
 * inside of each pair of braces to Fill, which reads the index and style with ParseCount. Any
 * failure travels back as an empty optional, and Format then gives up the whole text.
 */
#include "framework/language/format.h"

#include <cctype>
#include <charconv>

#include "framework/prelude.h"

namespace {

// Accepts only a whole run of digits from 0 to 99; empty text, "1x" and "100" all fail. It limits
// indexes as well as widths and decimals.
std::optional<int> ParseCount(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  if (error != std::errc() || end != text.end() || value < 0 || value > 99) return std::nullopt;
  return value;
}

std::string Grouped(std::string digits) {
  const int first = digits.starts_with('-') ? 1 : 0;
  // Starts three places left of the decimal point, or of the end without one, and stops before the
  // sign: "1234567" becomes "1234,567", then "1,234,567", while "-123" stays whole.
  for (int at = static_cast<int>(std::min(digits.find('.'), digits.size())) - 3; at > first;
       at -= 3)
    digits.insert(at, ",");
  return digits;
}

std::optional<std::string> Fill(std::string_view placeholder, const FormatArgs& args) {
  const size_t colon = placeholder.find(':');
  const std::optional<int> index = ParseCount(placeholder.substr(0, colon));
  if (!index || *index >= std::ssize(args)) return std::nullopt;
  const FormatArg& arg = args[*index];
  // A text argument ignores any style, so {0:N0} with a text gives the text unchanged.
  if (!arg.number) return arg.text;
  if (colon == std::string_view::npos) {
    const bool whole = *arg.number == std::floor(*arg.number);
    // 3.0 prints as "3" and 2.5 as "2.5"; fractions keep at most six significant digits.
    return whole ? fmt::format("{:.0f}", *arg.number) : fmt::format("{:.6g}", *arg.number);
  }
  const std::string_view style = placeholder.substr(colon + 1);
  const std::optional<int> digits = style.empty() ? std::nullopt : ParseCount(style.substr(1));
  if (!digits) return std::nullopt;
  switch (std::toupper(static_cast<unsigned char>(style[0]))) {
    // With D2, 7 becomes "07"; a fraction is rounded to a whole number.
    case 'D': return fmt::format("{:0{}.0f}", *arg.number, *digits);
    case 'F': return fmt::format("{:.{}f}", *arg.number, *digits);
    case 'N': return Grouped(fmt::format("{:.{}f}", *arg.number, *digits));
    default: return std::nullopt;
  }
}

}  // namespace

std::string Format(const std::string& format, const FormatArgs& args) {
  std::string result;
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    // At the last character format[i + 1] reads the string's terminating null, which never equals
    // a brace.
    if ((c != '{' && c != '}') || format[i + 1] == c) {
      result += c;
      if (c == '{' || c == '}') ++i;
      continue;
    }
    const size_t end = c == '{' ? format.find('}', i) : std::string::npos;
    const std::optional<std::string> filled =
        end == std::string::npos ? std::nullopt
                                 : Fill(std::string_view(format).substr(i + 1, end - i - 1), args);
    if (!filled) {
      RecordError("wrong placeholder in \"" + format + "\"");
      // What was filled so far is dropped, so the reader never sees a half-filled text.
      return format;
    }
    result += *filled;
    // Continues after the closing brace, so braces inside an argument are not read as
    // placeholders.
    i = end;
  }
  return result;
}
