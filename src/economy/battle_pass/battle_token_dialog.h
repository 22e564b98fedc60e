#pragma once

#include "economy/battle_pass/battle_token_mgr.h"
#include "framework/dialogs/dialog_base.h"

namespace engine {
class Layout;
class RecyclingList;
}  // namespace engine
enum class GiftType;
struct cfbt_Stores;

/// One grade of the pass: its free side and its premium side.
class BattleTokenItem final : public Component {
 public:
  void Init(int grade, const BattleTokenInfo& info);

  struct Slot {
    Ref<Node> nodeObj;
    Ref<Image> iconImg;
    Ref<Text> numTex;
    RECORD(Slot, nodeObj, iconImg, numTex)
  };
  struct UIInfo {
    Ref<Node> recivedObj;
    Ref<Node> lockObj;
    Ref<MButton> reciveBtn;
    Ref<MButton> noReciveBtn;
    Ref<Layout> hLayout;
    std::vector<Slot> items;
    RECORD(UIInfo, recivedObj, lockObj, reciveBtn, noReciveBtn, hLayout, items)
  };

 protected:
  void OnCreate() override;

 private:
  friend Reflection;

  void Refresh(int side);
  void Fill(int side);
  void Claim(int side);
  void BuySuccess(GiftType type);

  Ref<Text> gradeTex;
  std::vector<UIInfo> infos;
  int grade = 0;
  BattleTokenInfo info;
};

/// The season's pass: the countdown, the grade, the points, the premium track and every grade.
class BattleTokenDialog final : public DialogBase {
 public:
  void Show();
  /// "3d 4h", "2h 5m" or "09:07" for what is left of a season.
  static std::string SeasonText(int seconds);

  Action<> cback;

 protected:
  void OnCreate() override;
  void OnUpdate(float deltaTime) override;

 private:
  friend Reflection;

  void Refresh();
  void FillRow(Node& row, int grade);
  void ClickClose(MButton& btn);
  void ClickUnlock(MButton& btn);
  void ClickTip(MButton& btn);
  void BuySuccess(GiftType type);

  Ref<MButton> closeBtn;
  Ref<MButton> unLockBtn;
  Ref<Node> timeTran;
  Ref<Node> expTran;
  Ref<Text> timeTex;
  Ref<Text> expTex;
  Ref<Text> gradeTex;
  Ref<Image> barImg;
  Ref<Node> tipDescObj;
  Ref<RecyclingList> scroll;
  std::vector<BattleTokenInfo> infos;
};

/// The offer of the premium track.
class UpgradeBattleTokenDialog final : public DialogBase {
 public:
  void Show();

 protected:
  void OnCreate() override;
  void OnUpdate(float deltaTime) override;

 private:
  friend Reflection;

  void ClickBuy(MButton& btn);
  void ClickClose(MButton& btn);
  void BuySuccess(GiftType type);
  void BuyFail(GiftType type);

  Ref<Text> priceTex;
  Ref<Text> timeTex;
  Ref<MButton> buyBtn;
  Ref<MButton> closeBtn;
  const cfbt_Stores* cfg = nullptr;
};

/// The banner after a win that raised the grade; a tap on it opens the pass.
class BattleTokenTopDialog final : public Component {
 public:
  /// Opens the banner when the last points raised the grade.
  static void CheckOpen();
  void Open(int grade);

  Action<> func_close;
  Action<> func_sure;

 private:
  friend Reflection;

  void ClickBtnSure(MButton& btn);

  Ref<Node> tfRoot;
  Ref<Text> contens;
};
