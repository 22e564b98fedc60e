/*
 * Binds the analytics user id when the component starts, then writes the user properties and
 * starts timing "Start_Begin_Game".
 */
#include "services/analytics/init_base_data.h"

#include "engine/scene/register.h"
#include "platform/facts.h"
#include "services/analytics/sdk_analytics.h"

void InitBaseData::OnStart() {
  SDKAnalytics& analytics = SDKAnalytics::I();
  analytics.BindUserId();
  analytics.Track("")
      .Add("LoginTime", DateTime::Now())
      .Add("GameVersion", Facts::Version())
      .Add("PhoneModel", Facts::DeviceModel())
      .Add("OSVersion", Facts::OperatingSystem())
      .UserSetOnce();
  // The set-once call above keeps the values of the first launch, while this property is
  // overwritten on each start.
  analytics.Track("").Add("NowVersion", Facts::Version()).UserSet();
  analytics.Track("").Add("OpenNum", 1).UserAdd();
  analytics.TimeEvent("Start_Begin_Game");
}

REGISTER_COMPONENT(InitBaseData, Component);
