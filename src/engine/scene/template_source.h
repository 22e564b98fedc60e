#pragma once

#include <string>

#include "platform/json.h"

namespace engine {

/// The packaged JSON file at `path` + ".json", read once. Throws when it is missing or malformed.
const platform::Json& PackagedJson(const std::string& path);

/// A node's description with every "use" replaced by the piece that it names, the piece's
/// arguments filled in and the overrides merged.
platform::Json ExpandPieces(const platform::Json& node);

}  // namespace engine
