#pragma once

#include <string>
#include <vector>

/// Short names for often used profile values, and a few plain preferences of the device that
/// belong to no model: those are never uploaded and survive the clearing of the profile.
namespace Storage {

int MaxLevel();
void SetMaxLevel(int value);
int NewLevel();
void SetNewLevel(int value);
int NewChallengeLevel();
void SetNewChallengeLevel(int value);
int WinChallengeBannerOpenCondition();
void SetWinChallengeBannerOpenCondition(int value);
int WinPVPBannerOpenCondition();
void SetWinPVPBannerOpenCondition(int value);
int WinAdvGoldOpenCondition();
void SetWinAdvGoldOpenCondition(int value);
int WatchAdvMagicStick();
void SetWatchAdvMagicStick(int value);
int WatchAdvReplaceTheme();
void SetWatchAdvReplaceTheme(int value);
int WatchAdvHint();
void SetWatchAdvHint(int value);
int WatchAdvRefresh();
void SetWatchAdvRefresh(int value);
int TotalAdNum();
void SetTotalAdNum(int value);
std::string EditorUserID();
void SetEditorUserID(const std::string& value);
/// "facebook", "google" or "apple": the provider of the last sign-in.
std::string LoginPlatform();
void SetLoginPlatform(const std::string& value);
std::string AppleName();
void SetAppleName(const std::string& value);
std::vector<int> RankingStarLocalData();
void SetRankingStarLocalData(const std::vector<int>& value);
std::vector<int> RankingWeekLocalData();
void SetRankingWeekLocalData(const std::vector<int>& value);
std::string RankingWeekUpdateTime();
void SetRankingWeekUpdateTime(const std::string& value);
/// The name the player gave while signed out.
std::string UserLocalName();
void SetUserLocalName(const std::string& value);
/// How far the profile has moved to the data server: 0 not yet, 1 an older one was copied at
/// this start, 3 it belongs to the data server.
int SwitchToDataCenter();
void SetSwitchToDataCenter(int value);

}  // namespace Storage
