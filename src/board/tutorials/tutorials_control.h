#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "board/tutorials/save_transform.h"
#include "framework/prelude.h"
#include "platform/json.h"

class AnimationControl;
class TutorialsMask;

/// Plays a scripted tutorial: a dark mask, a pointing hand, a hint, and the elements a step asks
/// for lifted above the mask so that only they can be touched. A script is a JSON array of steps;
/// each names its type, and the step runs the handler of that name. The board screen has one
/// player, the boot screen the root one for the screens that have none.
class TutorialsControl final : public Component {
 public:
  /// Arms the script `skey`; with `bsave`, only for a player who has not seen it yet.
  TutorialsControl& SetKey(const std::string& skey, bool bsave);
  void Play();
  void GotoStep(int n_step);
  void NextStep();
  /// A tap on the mask.
  void ClickNextStep();
  void ClickBtnSkip(MButton& btn);
  void Close();
  void SetMaskTransparency(bool b_sure);
  void EqualCondition(const std::string& name);
  void ExecSelects(int n_index);

  bool IsPlay() const { return bPlay; }
  int CurStep() const { return nCurStep; }

  /// Where step targets are looked up by path.
  Ref<Node> tfRoot;
  Ref<Node> tfBtnSkip;
  /// Above the mask: lifted elements go here.
  Ref<Node> tfContent;
  Ref<Image> imgMask;
  Ref<AnimationControl> pAniHand;
  Ref<Text> textHint;
  bool bOnEqualCondition = false;
  /// Script key -> the JSON file that holds the script.
  std::map<std::string, std::string> dictConfigs;

 protected:
  void OnCreate() override;

 private:
  using Step = void (TutorialsControl::*)();
  static const std::map<std::string, Step>& Steps();

  const Json& Cur() const { return cfg.At(static_cast<size_t>(nCurStep)); }
  Node& Target(const std::string& path) const;
  void SetMaskButton(bool interactable);
  void ShowHint(const Json& step, Node& target);
  void ShowHand(const Json& step, Node& target);
  void HideHint();
  void HideHand();
  /// Lifts `target` above the mask until its step puts it back or the script starts again.
  std::shared_ptr<SaveTransform> Lift(Node& target);
  /// Ends what a run under way still holds: what it lifted, and its pending callbacks.
  void DropRun();
  /// The next step, only while `step` of this run is still the current one.
  Action<> NextAfter(int step);
  void TouchButtonStep(Node& target);

  void FuncMask();
  void FuncDelay();
  void FuncBtnSkip();
  void FuncTarget();
  void FuncTargetOpt();
  void FuncCondition();
  void FuncTouchProp();
  void FuncTouchButton();
  void FuncTouchButtonTag();
  void FuncTouchButtons();
  void FuncSlotGray();
  void FuncTimePause();
  void FuncTouchSlot();
  void FuncOpenDialog();
  void FuncFreeProp();
  void FuncSceneParam();
  void FuncRootTutorials();
  void FuncGoSceneNor();

  bool bPlay = false;
  float fMaskAlpha = 0.7f;
  Ref<TutorialsMask> btnMask;
  int nCurStep = -1;
  Action<> func_callback_next;
  Json cfg;
  std::string sCondition;
  Action<> func_callback_conditon;
  std::optional<Json> aySelects;
  bool _bSave = false;
  std::string _sKey;
  /// Counts the runs, so that a listener of an earlier run moves nothing on.
  int nRun = 0;
  std::vector<std::shared_ptr<SaveTransform>> ltLifted;
};
