#pragma once

#include <string>

#include "board/game/game_scene_base.h"
#include "flow/pvp/pvp_rules.h"
#include "platform/date_time.h"

class DialogBase;
class HeadShow;
struct LevelData;
namespace engine {
class Routine;
class Slider;
}  // namespace engine

namespace GameScene {

/// The race against a simulated rival on one random board. Both bars fill towards the same
/// number of tiles: the player's by links, the rival's in steps drawn from its table row. The
/// race is lost when the rival's bar is full, when the network goes or when the player gives up.
class PVPGame final : public GameSceneBase {
 public:
  void _winSettlement(int time) override;

  void LoadTopInfo();
  void LoadLevelData();
  void InitRandomLevelData(LevelData& randlevel);
  void BeginGame();
  /// Seconds until the rival's next step.
  double FighterGrawInterval();
  /// What the rival's next step adds to its bar.
  double FighterGrowRate();
  void PVPEliminateLink();
  void GameWin();
  void GameFail();
  void ClickClose(MButton& btn);

  bool IsInBattle() const { return race.isInBattle; }
  const Pvp::Race& Race() const { return race; }
  /// How the race was paid: "Tickets" or "Ads".
  const std::string& StartType() const { return sStartType; }

  Ref<HeadShow> fighterAvatar;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate(float deltaTime) override;
  void OnApplicationPause(bool paused) override;

 private:
  friend Reflection;

  Routine TimerCountDown();
  Routine AIStartGame();
  void ShowFighterBar();

  float interval = 3;
  float checkNetworkTime = 0;
  int timeCountDown = 3;
  Ref<Text> textCountDown;
  Ref<Slider> rightProgress;
  Ref<Slider> leftProgress;
  Ref<Node> winCrown;
  DateTime appPauseTime;
  bool bPaused = false;
  Ref<DialogBase> closeDialog;
  Ref<MButton> closeBtn;
  const cfbt_PVPFighterAI* pVPFighterAI = nullptr;
  Pvp::Race race;
  std::string sStartType;
  Tween twPlayerBar;
};

}  // namespace GameScene
