#pragma once

#include "platform/json.h"

namespace Downloaded {

/// Whether a downloaded table can take the place of the packaged one: its readers meet the
/// packaged copy's kind of value at every place where that copy has one (where it has whole
/// numbers, a whole number fits in 32 bits), and a table that the packaged copy fills is not
/// empty. Rows and
/// members that the packaged copy lacks, and nulls, are left to the readers, which skip them.
/// With `numbersAsText`, for a reader that rounds and parses its numbers, a number may also come
/// as a real or as its text.
bool FitsPackagedShape(const platform::Json& downloaded, const platform::Json& packaged,
                       bool numbersAsText = false);

}  // namespace Downloaded
