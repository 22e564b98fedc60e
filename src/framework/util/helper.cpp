/*
 * Small conversions and wrappers: hex text to colours, seconds to timer text, times to millisecond
 * stamps and back, and files to JSON or images. Both stamp functions measure from LocalEpochInUtc,
 * so each undoes the other.
 */
#include "framework/util/helper.h"

#include <fmt/format.h>

#include <charconv>

#include "platform/device.h"
#include "platform/files.h"
#include "platform/json.h"

namespace Util::Helper {
namespace {

uint8_t HexPair(std::string_view text, size_t at) {
  // The caller must make sure that two characters exist from at onwards, since they are read
  // without a length check.
  unsigned value = 0;
  const char* begin = text.data() + at;
  const auto [end, error] = std::from_chars(begin, begin + 2, value, 16);
  // from_chars stops at the first character it cannot read, so "1g" gives 1 without an error; only
  // the check of end rejects it.
  if (error != std::errc() || end != begin + 2)
    throw std::invalid_argument(fmt::format("\"{}\" is no colour", text));
  return static_cast<uint8_t>(value);
}

void ReplaceAll(std::string& text, std::string_view from, const std::string& to) {
  // The search resumes behind the inserted text, so a replacement that contains from is not
  // replaced again. from must not be empty, as it would match at every position.
  for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
    text.replace(at, from.size(), to);
}

std::string TwoDigits(int value) { return fmt::format("{:02}", value); }

platform::DateTime LocalEpochInUtc() { return platform::DateTime::Epoch().ToUniversalTime(); }

}  // namespace

Color32 ColorFromHex(std::string_view hexString) {
  if (hexString.empty()) return {0, 0, 0, 255};
  if (hexString.starts_with('#')) hexString.remove_prefix(1);
  if (hexString.size() < 6)
    throw std::invalid_argument(fmt::format("\"{}\" is too short", hexString));
  // "#ff8000" gives 255, 128, 0 and an alpha of 255. Alpha is read only from exactly eight digits;
  // at other lengths what follows the sixth is ignored.
  return {HexPair(hexString, 0), HexPair(hexString, 2), HexPair(hexString, 4),
          hexString.size() == 8 ? HexPair(hexString, 6) : uint8_t{255}};
}

std::string FormatTimer(int n_time, std::string param, bool b_shifty) {
  // With "hh:mm:ss", 3725 gives "01:02:05", and 125 gives "02:05" if b_shifty is set or "00:02:05"
  // if not.
  if (b_shifty && n_time / 3600 == 0)
    ReplaceAll(param, "hh:", "");
  else
    ReplaceAll(param, "hh", TwoDigits(n_time / 3600));
  ReplaceAll(param, "mm", TwoDigits(n_time % 3600 / 60));
  ReplaceAll(param, "ss", TwoDigits(n_time % 60));
  return param;
}

int64_t DateTimeToTimeStamp(platform::DateTime time) {
  return (time - LocalEpochInUtc()).milliseconds;
}

platform::DateTime TimeStampToDateTime(int64_t date) {
  return LocalEpochInUtc() + platform::TimeSpan{date};
}

std::optional<platform::Json> LoadJson(const std::string& sfile) {
  const std::optional<std::string> text = platform::Files::Read(sfile);
  if (!text) return std::nullopt;
  return platform::Json::Parse(*text);
}

void WriteJson(const std::string& sfile, const platform::Json& json) {
  platform::Files::Write(sfile, json.Dump());
}

engine::Sprite LoadImage(const std::string& sfile) {
  return engine::Sprite::FromBitmap(engine::Bitmap::Load(sfile));
}

bool IsNetworkReachability() { return platform::Device::Get().IsOnline(); }

}  // namespace Util::Helper
