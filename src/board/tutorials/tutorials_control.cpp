/*
 * Runs a tutorial script as a small state machine over a JSON array. SetKey() arms a script,
 * Play() loads it and resets the run, and GotoStep() looks up the handler of one step and calls
 * it. A handler either moves on at once through NextStep() or leaves a callback behind (a mask
 * tap, a dispatcher event, a timer, a dialog's close) that moves on later. Such callbacks can
 * outlive their step, so the ones built by NextAfter() compare bPlay, nRun and nCurStep before
 * they act. Past the last step, Close() hides the tutorial and announces its end.
 */
#include "board/tutorials/tutorials_control.h"

#include "board/game/game_scene_base.h"
#include "board/game/slot_control_base.h"
#include "board/game/slot_item.h"
#include "board/props/prop_control.h"
#include "board/props/prop_expend_control.h"
#include "board/tutorials/tutorials_mask.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/scene/register.h"
#include "framework/anim/animation_control.h"
#include "framework/buttons/m_button.h"
#include "framework/dialogs/dialog_show.h"
#include "framework/events/dispatcher_mgr.h"
#include "framework/global.h"
#include "framework/language/language_extend.h"
#include "framework/loading/load_mgr.h"
#include "framework/loading/storage_mgr.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/tweens/tween_mgr.h"

using GameScene::SlotControlBase;
using GameScene::SlotItem;

namespace {

// Shared by ShowHand(), which tags its delayed call with it, and HideHand(), which cancels by it.
constexpr const char* kHandDelayId = "Tutorials_ShowHand";

// Only a JSON boolean counts: "show": 1 or "show": "true" reads as false.
bool Flag(const Json& step, std::string_view key) {
  const Json& value = step[key];
  return value.IsBool() ? value.AsBool() : false;
}

float Number(const Json& step, std::string_view key) {
  const Json& value = step[key];
  return value.IsNull() ? 0.f : value.AsFloat();
}

// Returns a reference, either into the step itself or to the static empty text, which is static so
// that it outlives the call. Text from a step lasts only as long as the script in cfg, so
// callbacks that run later keep a copy.
const std::string& Word(const Json& step, std::string_view key) {
  static const std::string none;
  const Json& value = step[key];
  return value.IsString() ? value.AsString() : none;
}

/// Where `target` shows, in the space of `node`'s parent.
Vec2 PlaceOver(const Node& node, const Node& target) {
  // Goes through the world position, so the two nodes may hang under different parents. `node`
  // must have a parent.
  return node.parent()->ToLocal(target.worldPosition());
}

}  // namespace

void TutorialsControl::OnCreate() {
  bPlay = false;
  if (imgMask) {
    // The alpha set on the image is remembered as the full darkness before Play() sets it to 0;
    // SetMaskTransparency() fades back to it.
    fMaskAlpha = imgMask->color.a;
    btnMask = imgMask->node().Get<TutorialsMask>();
    if (btnMask) btnMask->onClick.Add(Owned(&TutorialsControl::ClickNextStep));
  }
  if (!tfRoot) tfRoot = SceneMgr::tfMainRoot;
  if (bOnEqualCondition)
    DispatcherMgr::On("TutorialsEqualCondition", this, &TutorialsControl::EqualCondition);
}

// A refused key leaves bPlay false, so in SetKey(...).Play() the second call does nothing. A key
// is refused when dictConfigs lacks it, or when `bsave` is set and storage already holds 1 for it.
// Calling this during a run also stops that run's NextAfter() callbacks, as they check bPlay.
TutorialsControl& TutorialsControl::SetKey(const std::string& skey, bool bsave) {
  bPlay = false;
  if (dictConfigs.contains(skey) && !(bsave && StorageMgr::GetInt(skey) == 1)) {
    _sKey = skey;
    _bSave = bsave;
    bPlay = true;
  }
  return *this;
}

void TutorialsControl::Play() {
  if (!bPlay) return;
  // at() finds the key because SetKey() sets bPlay only for a key in dictConfigs. The text is
  // loaded before the script is marked as seen, so a missing file leaves no mark.
  const std::optional<std::string> text = LoadMgr::LoadText(dictConfigs.at(_sKey), ".json");
  if (!text) throw std::runtime_error("there is no tutorial script " + dictConfigs.at(_sKey));
  // Marked before it runs, so that a player who quits half-way is not shown it again.
  if (_bSave) StorageMgr::SetInt(_sKey, 1);
  // The board may deal again while a run waits on a lifted element (a restart during its deal);
  // the script then starts over from what the screen held before it.
  DropRun();
  if (tfBtnSkip) tfBtnSkip->SetActive(false);
  cfg = Json::Parse(*text);
  nCurStep = -1;
  // The mask starts active but fully transparent; it darkens only when a step asks for it.
  if (imgMask) {
    imgMask->node().SetActive(true);
    imgMask->color.a = 0;
  }
  HideHint();
  SetMaskButton(false);
  GotoStep(0);
}

// Steps count from 0, and the first index past the end closes the tutorial: with three steps,
// GotoStep(3) ends in Close(). Handlers that finish at once call NextStep() and so re-enter this
// method before they return; after that call Cur() is already another step, which is why
// NextStep() comes last in them.
void TutorialsControl::GotoStep(int n_step) {
  nCurStep = n_step;
  HideHint();
  HideHand();
  if (n_step >= static_cast<int>(cfg.AsArray().size())) return Close();
  // Taps are allowed before the handler runs, so a handler that waits for something else has to
  // switch them off itself.
  SetMaskButton(true);
  const auto found = Steps().find(Word(Cur(), "type"));
  // A step of a type this player does not know waits for a tap on the mask.
  if (found != Steps().end()) (this->*found->second)();
}

void TutorialsControl::NextStep() {
  if (bPlay) GotoStep(nCurStep + 1);
}

void TutorialsControl::ClickNextStep() {
  // The callback is taken out before it is called, so a second tap cannot run it again.
  if (Action<> next = std::exchange(func_callback_next, nullptr)) next();
  if (bPlay) GotoStep(nCurStep + 1);
}

void TutorialsControl::ClickBtnSkip(MButton&) {
  // Cleared before the events go out: the waiting listeners of the prop and slot steps then put
  // back what they lifted, while their NextAfter() callbacks see bPlay false and start no further
  // step.
  bPlay = false;
  DispatcherMgr::Emit("TutorialsTouchSlot");
  DispatcherMgr::Emit("TutorialsTouchButton");
  DispatcherMgr::Emit("TutorialsTouchProp");
  Close();
}

void TutorialsControl::Close() {
  bPlay = false;
  HideHint();
  HideHand();
  if (imgMask) imgMask->node().SetActive(false);
  if (tfBtnSkip) tfBtnSkip->SetActive(false);
  DispatcherMgr::Emit("TutorialsEnd");
}

// True means the mask is shown at its full darkness, false that it is clear. With fMaskAlpha 0.7,
// true fades to 0.7 and false to 0; no tween starts if the alpha is already there.
void TutorialsControl::SetMaskTransparency(bool b_sure) {
  if (!imgMask) return;
  const float alpha = b_sure ? fMaskAlpha : 0.f;
  if (imgMask->color.a == alpha) return;
  Tween::FadeGraphic(imgMask->node(), alpha, 0.2);
}

// The callback is emptied before it is called because it may run the next step, and that step may
// store a condition of its own, which must survive.
void TutorialsControl::EqualCondition(const std::string& name) {
  if (func_callback_conditon && name == sCondition)
    std::exchange(func_callback_conditon, nullptr)();
}

// `n_index` counts from 0, while the entries of "selects" number steps from 1: with [3, 5], index
// 1 picks 5 and goes to step 4. The list is dropped before the jump, since the step jumped to may
// bring its own.
void TutorialsControl::ExecSelects(int n_index) {
  if (!aySelects || n_index < 0 || n_index >= static_cast<int>(aySelects->AsArray().size())) return;
  const int step = aySelects->At(static_cast<size_t>(n_index)).AsInt() - 1;
  aySelects.reset();
  GotoStep(step);
}

Node& TutorialsControl::Target(const std::string& path) const {
  Node* target = tfRoot->Find(path);
  if (!target) throw std::runtime_error("a tutorial step names no node " + path);
  return *target;
}

void TutorialsControl::SetMaskButton(bool interactable) {
  if (btnMask) btnMask->interactable = interactable;
}

// Only the height follows the node; the hint keeps its own x. If that node lies at y 120 in the
// space of the hint's parent and "offy" is 40, the hint goes to y 160. Without a "hint" object the
// hint stays hidden, as GotoStep() left it.
void TutorialsControl::ShowHint(const Json& step, Node& target) {
  const Json& hint = step["hint"];
  if (!textHint || !hint.IsObject()) return;
  LanguageExtend::SetLKey(textHint, Word(hint, "text"));
  Node& node = textHint->node();
  // A hint may stand over another node than the one it points at: a bar that keeps its place at
  // the screen's edge puts it in the same spot on every screen, whatever the target's size.
  const std::string& at = Word(hint, "at");
  const Node& over = at.empty() ? target : Target(at);
  node.SetLocalPosition({node.localPosition().x, PlaceOver(node, over).y + Number(hint, "offy")});
  node.SetActive(true);
}

void TutorialsControl::ShowHand(const Json& step, Node& target) {
  const Json& hand = step["hand"];
  if (!pAniHand || !hand.IsObject()) return;
  const Ref<Node> place = target;
  // The animation word and the offsets are copied here, as the call may be delayed. The place
  // itself is worked out when the hand appears, so it fits a target that has moved in the
  // meantime.
  auto show = Owned([this, place, play = Word(hand, "play"),
                     off = Vec2(Number(hand, "offx"), Number(hand, "offy"))] {
    // The target may be gone by the time the delay ends.
    if (!place) return;
    Node& node = pAniHand->node();
    node.SetLocalPosition(PlaceOver(node, *place) + off);
    node.SetActive(true);
    // "dir2" would play "figer-dir2". With other words the hand appears, but no animation is
    // started here.
    if (play == "click")
      pAniHand->PlayLoop("figer-click");
    else if (play.starts_with("dir"))
      pAniHand->PlayLoop("figer-" + play);
  });
  if (const float delay = Number(hand, "delay"); delay > 0) {
    TweenMgr::DelayCall(delay, std::move(show)).SetId(kHandDelayId);
  } else {
    show();
  }
}

void TutorialsControl::HideHint() {
  if (textHint) textHint->node().SetActive(false);
}

// The pending call is cancelled as well; otherwise a hand delayed by one step would pop up during
// a later one.
void TutorialsControl::HideHand() {
  Tween::KillId(kHandDelayId);
  if (pAniHand) pAniHand->node().SetActive(false);
}

// The step's callback and ltLifted share the same object, so either may put the element back;
// Pop() acts only once.
std::shared_ptr<SaveTransform> TutorialsControl::Lift(Node& target) {
  return ltLifted.emplace_back(std::make_shared<SaveTransform>(target, *tfContent));
}

// Raising nRun makes callbacks from earlier runs fail their check, even those still registered
// with the dispatcher or a timer. Elements already put back by their step are not moved again.
void TutorialsControl::DropRun() {
  ++nRun;
  for (const auto& lifted : std::exchange(ltLifted, {})) lifted->Pop();
  func_callback_next = nullptr;
  func_callback_conditon = nullptr;
  aySelects.reset();
}

// nRun is captured when the callback is built, so build it inside the handler of the step it
// belongs to. The step number alone would not do: after a restart the new run can stand at the
// same number as the old one.
Action<> TutorialsControl::NextAfter(int step) {
  return Owned([this, step, run = nRun] {
    if (bPlay && nRun == run && nCurStep == step) GotoStep(step + 1);
  });
}

// The steps.

void TutorialsControl::FuncMask() {
  // A key that is absent leaves its part of the mask alone. "alpha" is a boolean here, not an
  // amount: 0.5 would read as false and clear the mask.
  const Json& step = Cur();
  if (step.Has("show") && imgMask) imgMask->node().SetActive(Flag(step, "show"));
  if (step.Has("alpha")) SetMaskTransparency(Flag(step, "alpha"));
  NextStep();
}

void TutorialsControl::FuncDelay() {
  // Taps are switched off so that they cannot cut the wait short.
  SetMaskButton(false);
  TweenMgr::DelayCall(Number(Cur(), "time"), NextAfter(nCurStep));
}

void TutorialsControl::FuncBtnSkip() {
  if (tfBtnSkip) tfBtnSkip->SetActive(Flag(Cur(), "show"));
  NextStep();
}

// The mask button stays on, as GotoStep() left it, so this step has two ways out: a tap on the
// mask or a touched button. Both put the element back through func_callback_next.
void TutorialsControl::FuncTarget() {
  Node& target = Target(Word(Cur(), "target"));
  auto lifted = Lift(target);
  ShowHint(Cur(), target);
  ShowHand(Cur(), target);
  func_callback_next = Owned([this, lifted] {
    lifted->Pop();
    HideHint();
    DispatcherMgr::Off("TutorialsTouchButton");
  });
  // A tap on the mask may have moved on already; the listener then belongs to a past step.
  const int step = nCurStep;
  DispatcherMgr::Once("TutorialsTouchButton", Owned([this, step, run = nRun](MButton&) {
                        if (!bPlay || nRun != run || nCurStep != step) return;
                        if (func_callback_next) func_callback_next();
                        GotoStep(step + 1);
                      }));
}

void TutorialsControl::FuncTargetOpt() {
  Node& target = Target(Word(Cur(), "target"));
  if (Cur().Has("show")) target.SetActive(Flag(Cur(), "show"));
  // The presence of "white" is enough; its value is not read.
  if (Cur().Has("white"))
    if (auto* image = target.Get<Image>()) image->color = Color::White();
  NextStep();
}

void TutorialsControl::FuncCondition() {
  SetMaskButton(false);
  sCondition = Word(Cur(), "name");
  func_callback_conditon = NextAfter(nCurStep);
}

void TutorialsControl::FuncTouchProp() {
  Node& target = Target(Word(Cur(), "target"));
  auto lifted = Lift(target);
  ShowHint(Cur(), target);
  SetMaskButton(false);
  // Putting the element back and hiding the hint are not guarded, only the move is. The hint is
  // hidden before next(), because the following step may show its own.
  DispatcherMgr::Once("TutorialsTouchProp", Owned([this, lifted, next = NextAfter(nCurStep)] {
                        lifted->Pop();
                        HideHint();
                        next();
                      }));
}

void TutorialsControl::FuncTouchButton() { TouchButtonStep(Target(Word(Cur(), "target"))); }

void TutorialsControl::FuncTouchButtonTag() {
  Node& parent = Target(Word(Cur(), "parent"));
  // "index" counts from 1: 3 means Children()[2]. A missing index becomes -1 and throws below.
  const int index = static_cast<int>(Number(Cur(), "index")) - 1;
  if (index < 0 || index >= static_cast<int>(parent.Children().size()))
    throw std::runtime_error("a tutorial step names a child that is not there");
  Node* target = parent.Children()[static_cast<size_t>(index)];
  // "name" is optional and is looked up from the chosen child; without it the child itself is the
  // target.
  if (const std::string& name = Word(Cur(), "name"); !name.empty()) target = target->Find(name);
  if (!target) throw std::runtime_error("a tutorial step names no node " + Word(Cur(), "name"));
  TouchButtonStep(*target);
}

// With a "selects" array the touched button only puts the element back and clears the hint and
// hand; the script then waits for TutorialsExecSelects to choose the step. Without one, the touch
// itself moves on.
void TutorialsControl::TouchButtonStep(Node& target) {
  auto lifted = Lift(target);
  ShowHint(Cur(), target);
  ShowHand(Cur(), target);
  const bool branches = Cur()["selects"].IsArray();
  if (branches) {
    aySelects = Cur()["selects"];
    DispatcherMgr::Once("TutorialsExecSelects", this, &TutorialsControl::ExecSelects);
  }
  SetMaskButton(false);
  DispatcherMgr::Once("TutorialsTouchButton", Owned([this, lifted, branches, run = nRun,
                                                     next = NextAfter(nCurStep)](MButton&) {
                        if (nRun != run) return;
                        lifted->Pop();
                        if (!branches) return next();
                        HideHint();
                        HideHand();
                      }));
}

void TutorialsControl::FuncTouchButtons() {
  Node& target = Target(Word(Cur(), "target"));
  auto lifted = Lift(target);
  ShowHint(Cur(), target);
  ShowHand(Cur(), target);
  SetMaskButton(false);
  // On() rather than Once(), as buttons of other names may be touched first and must not use the
  // listener up. On a match it is removed before next(), because the following step may listen for
  // the same event.
  DispatcherMgr::On("TutorialsTouchButton",
                    Owned([this, lifted, name = Word(Cur(), "condition"), run = nRun,
                           next = NextAfter(nCurStep)](MButton& button) {
                      if (nRun != run || button.node().name != name) return;
                      DispatcherMgr::Off("TutorialsTouchButton");
                      lifted->Pop();
                      next();
                    }));
}

void TutorialsControl::FuncSlotGray() {
  const bool gray = Flag(Cur(), "gray");
  SlotControlBase& board = *Global::pMain->pSlotCtrl;
  for (int i = 0; i < board.board.Size(); ++i) board.Cell(i).SetGray(gray);
  NextStep();
}

void TutorialsControl::FuncTimePause() {
  DispatcherMgr::Emit("PauseGame", Flag(Cur(), "pause"));
  NextStep();
}

// Lifts several cells at once and takes the gray off them, so they stand out after a SlotGray
// step.
void TutorialsControl::FuncTouchSlot() {
  SlotControlBase& board = *Global::pMain->pSlotCtrl;
  auto lifted = std::make_shared<std::vector<std::shared_ptr<SaveTransform>>>();
  Node* first = nullptr;
  for (const Json& index : Cur()["slots"].AsArray()) {
    SlotItem& cell = board.Cell(index.AsInt());
    cell.SetGray(false);
    if (!first) first = &cell.node();
    lifted->push_back(Lift(cell.node()));
  }
  // Hint and hand point at the first cell listed. An empty list shows neither, and the step still
  // waits for its event.
  if (first) {
    ShowHint(Cur(), *first);
    ShowHand(Cur(), *first);
  }
  SetMaskButton(false);
  DispatcherMgr::Once("TutorialsTouchSlot", Owned([lifted, next = NextAfter(nCurStep)] {
                        for (const auto& cell : *lifted) cell->Pop();
                        next();
                      }));
}

void TutorialsControl::FuncOpenDialog() {
  DispatcherMgr::Emit("PauseGame", true);
  DialogShow& dialog = SceneMgr::AddNode<DialogShow>("Prefab/" + Word(Cur(), "name"));
  // The game is resumed whenever the dialog closes, even if the tutorial has ended by then; only
  // the move to the next step is guarded.
  dialog.FunCloseCallback = [next = NextAfter(nCurStep)] {
    DispatcherMgr::Emit("PauseGame", false);
    next();
  };
}

void TutorialsControl::FuncFreeProp() {
  const PropControl& props = *Global::pMain->pPropCtrl;
  const std::string& prop = Word(Cur(), "prop");
  const std::map<std::string, Ref<PropExpendControl>> buttons = {
      {"Hint", props.pPropHint},
      {"Refresh", props.pPropRefresh},
      {"Atlas", props.pPorpAtlas},
      {"MagicStick", props.pPropMagicStick}};
  // Without what IsHaveBoom() looks for, the whole tutorial ends here, not just this step. A
  // "prop" that is not in the map is passed over.
  if (prop == "MagicStick" && !Global::pMain->pSlotCtrl->IsHaveBoom()) return Close();
  if (const auto found = buttons.find(prop); found != buttons.end()) found->second->SetFree(true);
  NextStep();
}

void TutorialsControl::FuncSceneParam() {
  SceneMgr::SetData(Word(Cur(), "param"));
  NextStep();
}

void TutorialsControl::FuncRootTutorials() {
  TutorialsControl* root = SceneMgr::pTutorials.get();
  if (root) root->SetKey(Word(Cur(), "key"), Flag(Cur(), "save")).Play();
  // If the root player is this one, Play() has already put a new script in cfg and started it at
  // step 0; moving on from here would advance that new script.
  if (root != this) NextStep();
}

void TutorialsControl::FuncGoSceneNor() {
  Global::GoGameLevel(Word(Cur(), "alias"));
  NextStep();
}

// Maps the "type" word of a step to its handler. The words must match the scripts exactly, and a
// new handler is reached only once it is entered here.
const std::map<std::string, TutorialsControl::Step>& TutorialsControl::Steps() {
  static const std::map<std::string, Step> steps = {
      {"Mask", &TutorialsControl::FuncMask},
      {"Delay", &TutorialsControl::FuncDelay},
      {"BtnSkip", &TutorialsControl::FuncBtnSkip},
      {"Target", &TutorialsControl::FuncTarget},
      {"TargetOpt", &TutorialsControl::FuncTargetOpt},
      {"Condition", &TutorialsControl::FuncCondition},
      {"TouchProp", &TutorialsControl::FuncTouchProp},
      {"TouchButton", &TutorialsControl::FuncTouchButton},
      {"TouchButtonTag", &TutorialsControl::FuncTouchButtonTag},
      {"TouchButtons", &TutorialsControl::FuncTouchButtons},
      {"SlotGray", &TutorialsControl::FuncSlotGray},
      {"TimePause", &TutorialsControl::FuncTimePause},
      {"TouchSlot", &TutorialsControl::FuncTouchSlot},
      {"OpenDialog", &TutorialsControl::FuncOpenDialog},
      {"FreeProp", &TutorialsControl::FuncFreeProp},
      {"SceneParam", &TutorialsControl::FuncSceneParam},
      {"RootTutorials", &TutorialsControl::FuncRootTutorials},
      {"GoSceneNor", &TutorialsControl::FuncGoSceneNor}};
  return steps;
}

REGISTER_COMPONENT(TutorialsControl, Component, tfRoot, tfBtnSkip, tfContent, imgMask, pAniHand,
                   textHint, bOnEqualCondition, dictConfigs, ClickNextStep, ClickBtnSkip);
REGISTER_COMPONENT(TutorialsMask, Touchable, interactable, onClick);
