/*
 * Reads and writes the compact strings for number grids, vectors and maps, and checks enum names
 * and loosely typed values. Parsing is strict: text that is no number throws std::invalid_argument
 * and a missing part std::out_of_range, so broken data is not taken for zero.
 */
#include "framework/util/string_extend.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/util/enum_extend.h"
#include "framework/util/util_object.h"

namespace {

using engine::Vec2;
using testing::ElementsAre;

TEST(StringExtend, RewardStringsReadAsGrids) {
  // Commas split the rows and bars the columns, of which the first two are read. A third is
  // ignored, but a missing second throws.
  EXPECT_EQ(StringExtend::ToInt("1|2,2|1,0|150", 2, ',', '|'), IntGrid({{1, 2}, {2, 1}, {0, 150}}));
  EXPECT_EQ(StringExtend::ToInt("5|6|7", 2, ',', '|'), IntGrid({{5, 6}}));
  // An empty text is no grid here, while the form with one separator rejects it.
  EXPECT_EQ(StringExtend::ToInt("", 2, ',', '|'), std::nullopt);
  EXPECT_THROW(StringExtend::ToInt("5", 2, ',', '|'), std::out_of_range);
  EXPECT_THROW(StringExtend::ToInt("1|2,", 2, ',', '|'), std::invalid_argument);
}

TEST(StringExtend, EveryPartMustBeANumber) {
  // One sign and a leading space are accepted. Empty parts, fractions, doubled signs and numbers
  // too large for an int are not.
  EXPECT_THAT(StringExtend::ToInt("7| -3", '|'), ElementsAre(7, -3));
  EXPECT_THAT(StringExtend::ToInt("+4", '|'), ElementsAre(4));
  for (const auto& [bad, separator] : std::vector<std::pair<const char*, char>>{{"1,,2", ','},
                                                                                {"", ','},
                                                                                {"1.5", ','},
                                                                                {"x", ','},
                                                                                {"9999999999", ','},
                                                                                {"1|", '|'},
                                                                                {"+-5", ','}})
    EXPECT_THROW(StringExtend::ToInt(bad, separator), std::invalid_argument) << bad;
}

TEST(StringExtend, Vectors) {
  EXPECT_EQ(StringExtend::ToVector2("(1.5,2)"), Vec2(1.5, 2));
  // Brackets are optional, and a third number is ignored.
  EXPECT_EQ(StringExtend::ToVector2("3,4,9"), Vec2(3, 4));
  EXPECT_THAT(StringExtend::ToVector2("(0,1)|(2,3)", '|'), ElementsAre(Vec2(0, 1), Vec2(2, 3)));
  EXPECT_THROW(StringExtend::ToVector2("3"), std::out_of_range);
  EXPECT_THROW(StringExtend::ToVector2("a,1"), std::invalid_argument);
  EXPECT_THROW(StringExtend::ToVector2("+-1,1"), std::invalid_argument);
}

TEST(StringExtend, WritesTheSameForms) {
  std::string sb = ">";
  // The text is appended, so the caller clears the buffer when it wants a fresh one.
  StringExtend::SetArray(sb, IntGrid{{1, 2}, {3, -4}});
  EXPECT_EQ(sb, ">1|2,3|-4");
  platform::OrderedMap<int, int> rewards;
  rewards[3] = 5;
  rewards[1] = 2;
  // A new value for a known key keeps the key's first place, so 3 is still written before 1.
  rewards[3] = 7;
  sb.clear();
  StringExtend::SetArray(sb, rewards);
  EXPECT_EQ(sb, "3|7,1|2");
  sb.clear();
  StringExtend::SetArray(sb, platform::OrderedMap<int, int>());
  EXPECT_EQ(sb, "");
}

// Second is declared before Third but has the larger number, which makes the sorting by number
// below visible.
enum class Kind { None = 0, First = 1, Second = 5, Third = 2 };
ENUM_NAMES(Kind, None, First, Second, Third)

TEST(EnumExtend, NamesAndNumbers) {
  // The first argument tells the function which enum is meant. Text may be a name, in exact case,
  // or a number.
  EXPECT_EQ(EnumExtend::_type(Kind::None, "Second"), Kind::Second);
  EXPECT_EQ(EnumExtend::_type(Kind::None, "2"), Kind::Third);
  EXPECT_THROW(EnumExtend::_type(Kind::None, "second"), std::invalid_argument);
  EXPECT_THAT(EnumExtend::_values(Kind::None), ElementsAre(0, 1, 2, 5));
  EXPECT_THAT(EnumExtend::_types(Kind::None),
              ElementsAre(Kind::None, Kind::First, Kind::Third, Kind::Second));
  // Counts the names, not the range up to 5.
  EXPECT_EQ(EnumExtend::_length(Kind::None), 4);
}

TEST(UtilObject, LooseValues) {
  EXPECT_EQ(Util::Object::AsString({}), "");
  EXPECT_EQ(Util::Object::AsString(std::string("Park")), "Park");
  EXPECT_FALSE(Util::Object::AsBool({}));
  EXPECT_TRUE(Util::Object::AsBool(true));
  // A value of another type is not converted but throws.
  EXPECT_THROW(Util::Object::AsBool(std::string("yes")), std::bad_any_cast);
}

}  // namespace
