/*
 * Widens a float through its shortest decimal text, so 0.1f becomes 0.1.
 */
#include "platform/json_record.h"

#include <charconv>

namespace platform {

double detail::Widen(float value) {
  char text[32];
  double wide = value;
  std::from_chars(text, std::to_chars(text, text + sizeof text, value).ptr, wide);
  return wide;
}

}  // namespace platform
