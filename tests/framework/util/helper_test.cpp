/*
 * Covers small conversions: colours from hex, timer texts, time stamps, objects made by registered
 * name, JSON files and value builders. Bad text throws std::invalid_argument, whereas a missing
 * file is an ordinary empty result.
 */
#include "framework/util/helper.h"

#include <gtest/gtest.h>

#include "framework/util/utils.h"

namespace {

TEST(Helper, HexColours) {
  // Six digits mean full alpha and eight carry their own, 80 being 128. With nine the alpha is
  // ignored, and an empty text is opaque black.
  for (const auto& [hex, colour] : {std::pair{"#FF8000", Color32{255, 128, 0, 255}},
                                    {"ff800080", {255, 128, 0, 128}},
                                    {"ff8000801", {255, 128, 0, 255}},
                                    {"", {0, 0, 0, 255}}})
    EXPECT_EQ(Util::Helper::ColorFromHex(hex), colour) << hex;
  // Four digits are too few, and g is no hex digit.
  EXPECT_THROW(Util::Helper::ColorFromHex("#ff80"), std::invalid_argument);
  EXPECT_THROW(Util::Helper::ColorFromHex("ff8g00"), std::invalid_argument);
}

TEST(Helper, TimerTexts) {
  struct Case {
    int seconds;
    const char* pattern;
    bool shifty;
    const char* text;
  };
  // A pattern without hours drops them: 3700 seconds leave 100, shown as 01:40. Hours may outgrow
  // two digits, as 443000 is 123 hours and 200 seconds. The shifty form leaves the hours out while
  // they are zero.
  for (const Case& c : {Case{75, "mm:ss", false, "01:15"},
                        {3725, "hh:mm:ss", false, "01:02:05"},
                        {125, "hh:mm:ss", true, "02:05"},
                        {3600, "hh:mm:ss", true, "01:00:00"},
                        {3700, "mm:ss", false, "01:40"},
                        {443000, "hh:mm:ss", false, "123:03:20"}})
    EXPECT_EQ(Util::Helper::FormatTimer(c.seconds, c.pattern, c.shifty), c.text) << c.seconds;
}

TEST(Helper, TimeStampsAreInverse) {
  const platform::DateTime moment(2027, 1, 4, 10, 0, 0);
  const int64_t stamp = Util::Helper::DateTimeToTimeStamp(moment);
  EXPECT_EQ(Util::Helper::TimeStampToDateTime(stamp), moment);
  // The tests run in UTC, where the two epochs agree.
  EXPECT_EQ(Util::Helper::DateTimeToTimeStamp(platform::DateTime::Epoch()), 0);
}

struct Step {
  virtual ~Step() = default;
  virtual int Number() const = 0;
};
struct Move final : Step {
  int Number() const override { return 1; }
};
// Registration happens as this constant is initialised, before the tests run. The name given here,
// not the C++ one, is the key for CreateCls.
const bool kMoveRegistered = ClassRegistry<Step>::Register<Move>("Adventure.Move");

TEST(Helper, OnlyRegisteredClassesAreMadeByName) {
  ASSERT_TRUE(kMoveRegistered);
  EXPECT_EQ(Util::Helper::CreateCls<Step>("Adventure.Move")->Number(), 1);
  EXPECT_THROW(Util::Helper::CreateCls<Step>("System.IO.File"), std::invalid_argument);
}

TEST(Helper, MissingJsonFileIsNone) {
  EXPECT_EQ(Util::Helper::LoadJson("/nonexistent/zellora.json"), std::nullopt);
}

TEST(Utils, Builders) {
  EXPECT_EQ(Utils::ColorA(0.5f), engine::Color::White().WithAlpha(0.5f));
  EXPECT_EQ(Utils::Vec3(2), (Vec3{2, 2, 2}));
  EXPECT_EQ(Utils::Vec2Int(3, 4), (engine::Vec2i{3, 4}));
}

}  // namespace
