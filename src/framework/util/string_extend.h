#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "platform/ordered_map.h"

/// Rows of whole numbers, each as long as the grid is wide.
using IntGrid = std::vector<std::vector<int>>;

/// Lists inside single texts of the tables and the profile. A split keeps every part, empty ones
/// too, and nothing is trimmed; a part that does not read fails the whole call with
/// std::invalid_argument, and a short row or vector with std::out_of_range.
///
/// A reward string is rows of prop id and count: "1|2,2|1,0|150", read with ToInt(da, 2, ',', '|')
/// and written with SetArray over an insertion-ordered map.
namespace StringExtend {

std::vector<std::string_view> Split(std::string_view da, char one);
/// A whole number with optional white space around it and an optional sign, in 32 bits.
int ParseInt(std::string_view part);

std::vector<int> ToInt(std::string_view da, char one);
/// The first `col` numbers of each row; none for an empty text.
std::optional<IntGrid> ToInt(std::string_view da, int col, char one, char two);
/// "(1.5,2)" or "1.5,2"; parts after the second are ignored.
engine::Vec2 ToVector2(std::string_view con);
std::vector<engine::Vec2> ToVector2(std::string_view con, char one);

/// Appends rows joined by ",", numbers by "|".
void SetArray(std::string& sb, const IntGrid& values);
/// Appends key "|" value, joined by ",", in the order in which the keys came.
void SetArray(std::string& sb, const platform::OrderedMap<int, int>& values);

}  // namespace StringExtend
