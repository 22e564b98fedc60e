/*
 * Converts between UTF-8 and code points, one character at a time.
 */
#include "engine/core/utf8.h"

#include <bit>

namespace engine {

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string decoded;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    const int length = std::countl_one(lead);
    // Keeps the payload bits: 0xe2 has three leading ones, and masking with 0x7f >> 3 leaves 2.
    char32_t code = lead & (0x7f >> length);
    int missing = length == 0 ? 0 : length - 1;
    // Stops at a byte that is no continuation, so a cut sequence does not swallow the character
    // after it.
    for (; missing > 0 && i < text.size() && (text[i] & 0xc0) == 0x80; --missing)
      code = code << 6 | (text[i++] & 0x3f);
    decoded += missing > 0 || length == 1 || length > 4 || code > 0x10ffff ? U'\ufffd' : code;
  }
  return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string encoded;
  for (const char32_t code : text) {
    const int tail = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    // The low byte of 0xff80 >> tail is the lead mark: 0xc0, 0xe0 or 0xf0 for one to three further
    // bytes.
    encoded += static_cast<char>((tail == 0 ? 0 : 0xff80 >> tail) | code >> (6 * tail));
    for (int i = tail - 1; i >= 0; --i)
      encoded += static_cast<char>(0x80 | (code >> (6 * i) & 0x3f));
  }
  return encoded;
}

}  // namespace engine
