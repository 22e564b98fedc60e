#include "engine/scene/stage.h"
#include "framework/global.h"
#include "services/notifications/notification_cfg.h"
#include "services/notifications/notification_message_manager.h"
#include "standins/bridge/bridge.h"
#include "standins/notifications/notification_service.h"
#include "support/game_test.h"

using standins::NotificationService;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class LocalNotifications : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Boot();
    NotificationMessageCfg::nmlist = {{.id = 1,
                                       .groupId = 7,
                                       .titleLang = "English=Come back|Chinese=回来",
                                       .messageLang = "English=Tiles wait"},
                                      {.id = 2,
                                       .groupId = 8,
                                       .titleLang = "English=Gift",
                                       .messageLang = "English=Open it",
                                       .bg = "gift"}};
  }

  /// Places the manager as a screen would, and lets it settle.
  void Place() {
    Build(R"({"NotificationMessageManager": {}})");
    Wait(0.1);
  }

  void Leave() { driver.Send({WindowEvent::Type::Background}); }
  void Return() {
    driver.Send({WindowEvent::Type::Foreground});
    Step();
  }

  std::vector<std::string> Scheduled() {
    std::vector<std::string> lines;
    for (const auto& n : NotificationService::I().scheduled)
      lines.push_back(fmt::format("{} {} | {} at {}{}", n.id, n.title, n.body,
                                  n.deliveryTime.ToIso(), n.repeatInterval ? " daily" : ""));
    return lines;
  }
};

}  // namespace

TEST_F(LocalNotifications, AreScheduledOnLeavingAndCancelledOnReturn) {
  Clock::Set({2027, 1, 4, 21, 0, 0});
  Global::ltNotifications = {{.id = 1, .isRepeat = true, .startTime = 1200, .groupId = 7},
                             {.id = 3, .isRepeat = true, .startTime = 5, .groupId = 7},
                             {.id = 4, .startTime = 90, .groupId = 7},
                             {.id = 5, .groupId = 7, .date = DateTime(2027, 2, 1, 9, 0, 0)},
                             {.id = 6, .groupId = 7, .date = DateTime(2027, 1, 1)},
                             {.id = 7, .groupId = 99}};
  Place();
  Leave();
  EXPECT_THAT(Scheduled(), ElementsAre("1 Come back | Tiles wait at 2027-01-05T20:00:00 daily",
                                       "3 Come back | Tiles wait at 2027-01-04T21:16:40",
                                       "4 Come back | Tiles wait at 2027-01-04T22:30:00",
                                       "5 Come back | Tiles wait at 2027-02-01T09:00:00"));
  const auto& first = NotificationService::I().scheduled.front();
  EXPECT_EQ(first.group, "GameChannel");
  EXPECT_EQ(first.largeIcon, "_no");
  EXPECT_EQ(first.badgeNumber, 1);
  EXPECT_TRUE(first.autoCancel && first.reschedule);
  Leave();
  EXPECT_EQ(Scheduled().size(), 4u) << "once per absence";

  Return();
  EXPECT_THAT(Scheduled(), IsEmpty());
  Clock::Set({2027, 1, 4, 19, 0, 0});
  Leave();
  EXPECT_EQ(Scheduled().front(), "1 Come back | Tiles wait at 2027-01-04T20:00:00 daily");
  EXPECT_THAT(NotificationService::I().channels, testing::SizeIs(1));
  EXPECT_EQ(NotificationService::I().channels[0].id, "GameChannel");
}

TEST_F(LocalNotifications, ALargeIconCarriesTheTimeAndAFailedCreationStopsTheRest) {
  Clock::Set({2027, 3, 9, 8, 7, 0});
  Global::ltNotifications = {{.id = 1, .startTime = 10, .groupId = 8},
                             {.id = 2, .startTime = 20, .groupId = 8}};
  NotificationService::I().creatable = 1;
  Place();
  Leave();
  ASSERT_EQ(NotificationService::I().scheduled.size(), 1u);
  EXPECT_EQ(NotificationService::I().scheduled[0].largeIcon, "gift?version=2703090807");
}

TEST_F(LocalNotifications, TellAnalyticsWhetherANotificationOpenedTheApp) {
  NotificationService::I().lastResponded = 5;
  Place();
  EXPECT_EQ(NotificationMessageManager::sEnterType, "push");
  EXPECT_EQ(NotificationMessageManager::nNotificationId, 5);
  const auto sets = standins::Bridge::CallsOf(
      "com.quendro.sdk.thinkingAnalytics.ThinkingAnalyticsSDK", "userSet");
  ASSERT_FALSE(sets.empty());
  EXPECT_EQ(sets.back().args[0],
            standins::BridgeValue(standins::JsonObjectArg{R"({"LoginType":"push"})"}));

  Place();
  Wait(0.1);
  EXPECT_EQ(Stage::Get().root().GetInChildren<NotificationMessageManager>().size(), 1u)
      << "the first one stays, alone";
}
