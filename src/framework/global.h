#pragma once

#include "framework/prelude.h"
#include "platform/date_time.h"

// The hub reaches every feature, so it knows them all by name only.
class AmusementParkMgr;
class BattleTokenMgr;
class FreeGoldMgr;
class HeadMrg;
class LevelManagerBase;
class LevelMgr;
class PropMng;
class RecordLevelMgr;
class ReviveMgr;
class SignInMgr;
class StarChestMgr;
class StarMapMgr;
class StoresMgr;
class SubscriptionMgr;
class TipDialog;
class TurntableMgr;
struct NotificationCfg;
enum class INTER_PLACE;
enum class PropID;
enum class REWARD_PLACE;
enum class RewardType;
namespace Adventure {
class AdventureLevelMgr;
}
namespace Challenge {
class ChallengeMgr;
}
namespace ExternalTask {
class TaskMgr;
}
namespace GameScene {
class GameSceneBase;
}
namespace ThemeAndBg {
class BgMgr;
class ThemeMgr;
}  // namespace ThemeAndBg

/// The feature managers, which live for the whole run, and the operations that many screens share.
namespace Global {

/// Creates the managers; none of them touches storage, the network or the bus in doing so.
void SetUp();

inline PropMng* pProp = nullptr;
inline FreeGoldMgr* pFreeGold = nullptr;
inline StoresMgr* pStores = nullptr;
inline SubscriptionMgr* pSubscription = nullptr;
inline StarChestMgr* pStarChest = nullptr;
inline TurntableMgr* pTurntable = nullptr;
inline SignInMgr* pSignIn = nullptr;
inline ExternalTask::TaskMgr* pTask = nullptr;
/// The level manager of the board that is showing, or was last; none before the first.
inline LevelManagerBase* pLevel = nullptr;
inline LevelMgr* pNorLevel = nullptr;
inline Adventure::AdventureLevelMgr* pAdvLevel = nullptr;
inline Challenge::ChallengeMgr* pChallenge = nullptr;
inline ThemeAndBg::ThemeMgr* pThemeMgr = nullptr;
inline ThemeAndBg::BgMgr* pBg = nullptr;
inline RecordLevelMgr* pRecordMgr = nullptr;
inline StarMapMgr* pStarMapMgr = nullptr;
inline AmusementParkMgr* pParkMgr = nullptr;
inline HeadMrg* pHeadMrg = nullptr;
inline BattleTokenMgr* pBattleTokenMgr = nullptr;
inline ReviveMgr* pReviveMgr = nullptr;

/// Still the calendar day of installation.
inline bool bFirstDay = false;
/// Holds interstitials back from a day's first launch until a level has been won.
inline bool bLoginInterstitial = false;
inline Ref<GameScene::GameSceneBase> pMain;
extern std::vector<NotificationCfg> ltNotifications;
/// When the play time that has not been booked yet began.
inline DateTime pGameTotalTime;
inline bool isChallengeLv = false;
inline int nRemoveAdPeddle = 0;
/// When an advert was last shown.
inline DateTime interstitialcd;

// Navigation. `s_alias` becomes the new screen's entry tag.
void GoNorLevel(const std::string& s_alias);
void GoGameLevel(const std::string& s_alias);
void GoAdventureLevel(const std::string& s_alias, bool b_continuous);
void GoMainScene(const std::string& s_alias);
inline bool IsAdventureLevel(int /*level*/) { return false; }

/// `msg` is a language key, or else the text itself.
TipDialog& CreateTipDialog(const std::string& msg, bool isTwoBtn = false, Action<bool> cBack = {});
/// How many icons fly, and how much each is worth: gold in 1 to 10 icons, other props one each.
struct FlyerShares {
  int num;
  int one;
};
FlyerShares FlyerSharesOf(PropID type, int tNum);
/// Flies `tNum` of a prop from the world point `pos` to `target`, counting the labels up from
/// `iNum`.
void AniFlyer(AnyNode target, Vec2 pos, PropID type, int iNum, int tNum, Action<> cback = {});
int GetShapeSize(const Rect& rect, int row, int col);
/// 0, 1 or 2 for the provider that the player signed in with; -1 for none.
int GetPlatformID();
/// -1 without a network, else 0.
int CheckNetworkState();
void SetRemoveAdPeddleNum();
void SendMail();

// Adverts, defined with the services. A reward is earned only on "succ".
void ShowRewardedVideo(Action<std::string> callback, REWARD_PLACE place);
void ShowLvInterstitial(Action<std::string> callback, INTER_PLACE place);
void ShowInterstitial(Action<std::string> callback, INTER_PLACE place);
void InterstitialcdCooling();
void ShowBanner();

// Rewards, defined with the economy.
void CreateRewardDialog(const std::string& rew, const std::string& skinName, Action<> cback,
                        REWARD_PLACE place, RewardType rType, const std::string& s_sign = "");
void SetItemSpriteText(PropID propId, int value, const Ref<Image>& image, const Ref<Text>& text);
void GotGoldAutoDialog();

}  // namespace Global
