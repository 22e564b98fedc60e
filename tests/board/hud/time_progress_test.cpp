/*
 * Runs a TimeProgress through starting, pausing, restarting and timing out, and reads the result
 * from its text, bar and alarm node. InitTime only prepares a countdown; time passes after Play,
 * and the callback counts time-outs in the fixture.
 */
#include "board/hud/time_progress.h"

#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "support/game_test.h"

namespace {

class Timer : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Boot();
    Node& node = Build(R"({"size": [600, 40], "TimeProgress": {"textTime": "Value", "bar": "Bar",
        "tfClockAni": "Alarm", "tfColorNor": "Normal"},
        "children": {"Bar": {"Image": {"solid": true}}, "Value": {"Text": {}},
                     "Alarm": {"active": false}, "Normal": {}}})");
    timer = node.Get<TimeProgress>();
    text = node.At("Value").Get<Text>();
    bar = node.At("Bar").Get<Image>();
    alarm = node.At("Alarm");
    Step();
  }

  Ref<TimeProgress> timer;
  Ref<Text> text;
  Ref<Image> bar;
  Ref<Node> alarm;
  // A count rather than a flag, so that a second time-out would show.
  int timeouts = 0;
};

TEST_F(Timer, WaitsToBeStartedThenCountsDownIntoTheAlarmAndTimesOutOnce) {
  // 31.5 of 100 seconds are left: the text drops the fraction and the bar shows 0.315.
  timer->InitTime(100, 31.5f, [this] { ++timeouts; });
  EXPECT_EQ(text->text, "00:31");
  EXPECT_FALSE(alarm->active());
  EXPECT_FLOAT_EQ(bar->fillAmount, 0.315f);
  Wait(2);
  EXPECT_EQ(timer->Time(), 31) << "made paused";

  timer->Play();
  // 31.5 - 1.7 leaves 29.8, shown as 29 and low enough for the alarm.
  Wait(1.7);
  EXPECT_EQ(timer->Time(), 29);
  EXPECT_TRUE(alarm->active());
  timer->Pause();
  Wait(5);
  EXPECT_EQ(timer->Time(), 29);

  timer->Play();
  Wait(40);
  EXPECT_EQ(timer->Time(), 0);
  EXPECT_EQ(timeouts, 1);
  EXPECT_EQ(timer->TimeMax(), 100);
}

TEST_F(Timer, StartsAgainFromFullAndMakesNoneForZero) {
  timer->InitTime(10, [this] { ++timeouts; });
  timer->Play();
  Wait(6);
  // Without the restart, the two waits of 6 seconds would outlast the 10 and time out. No second
  // Play is needed.
  timer->RecoveryTime();
  Wait(6);
  EXPECT_EQ(timer->Time(), 4) << "restarted from 10";
  EXPECT_EQ(timeouts, 0);

  timer->InitTime(0, [this] { ++timeouts; });
  EXPECT_FALSE(alarm->active()) << "a new countdown drops the alarm look";
  timer->Play();
  Wait(20);
  EXPECT_EQ(timeouts, 0) << "no countdown, no time-out";
  EXPECT_EQ(timer->TimeMax(), 0);
}

}  // namespace
