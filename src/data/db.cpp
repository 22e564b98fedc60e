/*
 * Creates the profile models through the DataManager and keeps their addresses in the DB pointers,
 * which are null until then.
 */
#include "data/db.h"

#include "data/models/all.h"
#include "data/server/data_manager.h"

void DB::Init() {
  using namespace DataCenter;
  DataManager& manager = DataManager::I();
  // Inside DB the plain name Account finds the pointer, so a class that shares its pointer's name
  // is written with DataCenter::, while AchievementChallenge needs no qualifier.
  Account = &manager.Create<DataCenter::Account>("");
  AchChallenge = &manager.Create<AchievementChallenge>("");
  AchPark = &manager.Create<AchievementPark>("");
  AchUser = &manager.Create<AchievementUser>("");
  Activity = &manager.Create<DataCenter::Activity>("");
  AmuPark = &manager.Create<AmusementPark>("");
  Backpack = &manager.Create<DataCenter::Backpack>("");
  BattleToken = &manager.Create<DataCenter::BattleToken>("");
  Challenge = &manager.Create<DataCenter::Challenge>("");
  Difficulty = &manager.Create<DataCenter::Difficulty>("");
  GiftStalls = &manager.Create<DataCenter::GiftStalls>("");
  Other = &manager.Create<DataCenter::Other>("");
  StarMap = &manager.Create<DataCenter::StarMap>("");
  Task = &manager.Create<DataCenter::Task>("");
  User = &manager.Create<DataCenter::User>("");
  UserGroup = &manager.Create<DataCenter::UserGroup>("");
}
