#pragma once

namespace DataCenter {
class Account;
class AchievementChallenge;
class AchievementPark;
class AchievementUser;
class Activity;
class AmusementPark;
class Backpack;
class BattleToken;
class Challenge;
class Difficulty;
class GiftStalls;
class Other;
class StarMap;
class Task;
class User;
class UserGroup;
}  // namespace DataCenter

/// The sixteen profile models, which their stores own for the whole run.
namespace DB {

inline DataCenter::Account* Account = nullptr;
inline DataCenter::AchievementChallenge* AchChallenge = nullptr;
inline DataCenter::AchievementPark* AchPark = nullptr;
inline DataCenter::AchievementUser* AchUser = nullptr;
inline DataCenter::Activity* Activity = nullptr;
inline DataCenter::AmusementPark* AmuPark = nullptr;
inline DataCenter::Backpack* Backpack = nullptr;
inline DataCenter::BattleToken* BattleToken = nullptr;
inline DataCenter::Challenge* Challenge = nullptr;
inline DataCenter::Difficulty* Difficulty = nullptr;
inline DataCenter::GiftStalls* GiftStalls = nullptr;
inline DataCenter::Other* Other = nullptr;
inline DataCenter::StarMap* StarMap = nullptr;
inline DataCenter::Task* Task = nullptr;
inline DataCenter::User* User = nullptr;
inline DataCenter::UserGroup* UserGroup = nullptr;

/// Registers the models with their defaults, in this order; once, before anything reads them.
void Init();

}  // namespace DB
