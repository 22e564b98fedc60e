#pragma once

#include <map>
#include <optional>
#include <string>

#include "services/sdk/native_invoke.h"

/// An answer to a keyed request: {key, code} and, for reads, data.
struct KeyedAnswer {
  std::string key;
  std::string code;
  std::string data;
  RECORD(KeyedAnswer, key, code, data)
};

/// Takes the callback stored under the answer's key, if any. An answer that does not read names no
/// key, so every callback that waits is failed with `fail`, rather than left waiting for ever.
template <class Callback, class Fail>
std::optional<Callback> TakeAnswered(std::map<std::string, Callback>& pending,
                                     const std::optional<KeyedAnswer>& answer, Fail fail) {
  if (!answer) {
    for (const auto& [key, callback] : std::exchange(pending, {})) fail(callback);
    return std::nullopt;
  }
  const auto found = pending.find(answer->key);
  if (found == pending.end()) return std::nullopt;
  Callback callback = std::move(found->second);
  pending.erase(found);
  return callback;
}
