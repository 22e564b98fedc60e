/*
 * Draws the chapter map and runs the move to a newly opened chapter. OnCreate fills the labels and
 * finds the arrow, which OnStart needs when it sets up the buttons through _InitMaps. The newest
 * reached chapter appears at once, and two trigger chains then fade in the others, one towards the
 * first chapter and one towards the last. In "Switch" mode OnStart goes on to _SwitchChapter,
 * which ends in a level; otherwise a tap opens the level select. isCanEsc decides whether the back
 * key may leave the map.
 */
#include "flow/star_map_scene/star_map_scene.h"

#include <fmt/format.h>

#include "data/storage.h"
#include "economy/backgrounds/bg_dialog.h"
#include "economy/backgrounds/bg_mgr.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/input/input.h"
#include "engine/scene/register.h"
#include "engine/widgets/scroll_view.h"
#include "flow/star_map_scene/level_select_dialog.h"
#include "flow/star_map_scene/level_select_rules.h"
#include "framework/buttons/m_button.h"
#include "framework/dialogs/dialog_show.h"
#include "framework/events/linear_trigger.h"
#include "framework/global.h"
#include "framework/language/language_extend.h"
#include "framework/scenes/scene_mgr.h"
#include "services/analytics/sdk_analytics.h"

namespace {

// These ids and chain keys are what OnDestroy uses to stop whatever still runs, so a new tween or
// chain that can outlast the scene needs the same treatment.
constexpr const char* kArrowAni = "StarMapSceneArrowAni";
constexpr const char* kLoadAni = "StarMapScene_InteractableLoadComponent";
constexpr const char* kChainIn = "InitButtonCfg1";
constexpr const char* kChainOut = "InitButtonCfg2";

const std::vector<StarMapCfg>& Chapters() { return Global::pStarMapMgr->cfgs; }

Node& Picture(MButton& btn) { return btn.node().At("Picture"); }

/// Where the arrow points at a chapter button: the map's buttons and its arrow share one anchor,
/// so this holds before the first layout.
Vec2 ArrowAt(Node& button) { return button.anchoredPosition + button.At("Pos").anchoredPosition; }

}  // namespace

void StarMapScene::OnCreate() {
  // MaxLevel() counts from 0, while the label and the analytics show level numbers from 1.
  LanguageExtend::SetLKey(textLv, "MenuLevel", {Storage::MaxLevel() + 1});
  textStar->text = std::to_string(Global::pStarMapMgr->GetStarNum());
  tfRoot = node().At("Scroll/Content/StarMap1");
  tfArrow = tfRoot->At("CurPos");
  // The back key stays off until OnStart knows that no chapter switch is to be played.
  isCanEsc = false;
  closeBtn->onClick.Add(Owned([this](MButton& button) { _close(button); }));
  Node& image = tfArrow->At("Image");
  // The two relative moves cancel out, 10 up and 10 down, so the arrow bobs without drifting. It
  // loops without end and stops only when its id is killed.
  Tween::Sequence(image)
      .Append(Tween::LocalMoveY(image, 10, 0.4).SetRelative())
      .AppendInterval(0.1)
      .Append(Tween::LocalMoveY(image, -10, 0.4).SetRelative())
      .SetLoops(-1)
      .SetId(kArrowAni);
  SDKAnalytics::I().Track("Map_Click").Add("Level_ID", Storage::MaxLevel() + 1).IsNew().Send(false);
}

void StarMapScene::OnStart() {
  const bool bSwitch = SceneMgr::GetData() == "Switch";
  Node& maps = tfRoot->At("Maps");
  // After a switch the map is first drawn as it was before the new chapter opened. If a chapter
  // starts at level 21 and MaxLevel() is 20, the normal entry passes 21 and reaches it, while
  // "Switch" passes 20 and stays on the chapter before.
  const int b = _InitMaps(maps, Storage::MaxLevel() + (bSwitch ? 0 : 1));
  if (!bSwitch) {
    isCanEsc = true;
    return;
  }
  const int last = std::min(maps.childCount(), static_cast<int>(Chapters().size())) - 1;
  // Capped at the last chapter that has both a button and a config row; on the last chapter this
  // gives index == b, and there is nothing to switch to.
  const int index = std::min(b + 1, last);
  MButton* btn = GetMapBtn(maps, index);
  if (index == b || !btn) return;
  _SwitchChapter(*btn, Chapters()[index]);
}

// Plays the opening of the next chapter in a fixed order: enable its button and show its numbers,
// fade in its picture, then move the arrow and the scroll together, and at last leave for the
// level. The waiting state opened here is closed on completion, before any dialog or level is
// opened.
void StarMapScene::_SwitchChapter(MButton& btn, const StarMapCfg& cfg) {
  SceneMgr::OpenWaiting(0, 30);
  Ref<MButton> button = &btn;
  Node& image = tfArrow->At("Image");
  const Vec2 target = ArrowAt(btn.node());
  const Vec2 scroll = GetScrollLocal(btn.node());
  Tween::Sequence(node())
      .AppendInterval(0.3)
      .AppendCallback(Owned([this, button, cfg] {
        // _InitButtonCfg has left this button locked and its counters hidden, because the map was
        // set up for the level before.
        button->SetInteractable(true);
        _SetBtnData(*button, cfg, true);
        // The picture may already have been faded in by the outward chain, so it is made
        // transparent again for the fade that follows.
        Picture(*button).Require<Image>().color.a = 0;
      }))
      .Append(Tween::FadeGraphic(Picture(btn), 1, 0.5))
      .Append(Tween::AnchorMove(*tfArrow, target, 0.5))
      .Join(Tween::LocalJump(image, image.localPosition(), 100, 1, 0.5))
      .Join(Tween::Value(pScroll->Offset(), scroll.y, 0.5, Owned([this](double offset) {
                           pScroll->ScrollTo(static_cast<float>(offset));
                         })))
      .AppendInterval(0.3)
      .OnComplete(Owned([this] {
        SceneMgr::CloseWaiting();
        const int bgId = Global::pBg ? Global::pBg->IsTip(-1) : 0;
        // With no background to announce, the level starts straight away; otherwise it starts from
        // the callback given to the tip dialog.
        if (bgId == 0) return _GoLevel();
        SceneMgr::AddNode<ThemeAndBg::BgTipDialog>("Prefab/BgTipDialog").Show(bgId, [] {
          Global::GoGameLevel("StarMap");
        });
      }));
}

// The newest button is set up without a chain. Each chain is filled completely before its first
// Next, and both start together, so the buttons appear outwards from the newest one. With index 2
// of five, one chain runs 1, 0 and the other 3, 4.
int StarMapScene::_InitMaps(Node& tfMaps, int n_max_lv) {
  const int buttons = std::min(tfMaps.childCount(), static_cast<int>(Chapters().size()));
  const int index = StarMap::NewestChapter(Chapters(), n_max_lv);
  MButton* newest = GetMapBtn(tfMaps, index);
  // Without a button for the newest chapter, the arrow is not placed and no button is set up.
  if (!newest) return index;
  _InitButtonCfg(*newest, Chapters()[index], n_max_lv, nullptr);
  SetArrow(newest->node());
  LinearTriggerOne& inward = LinearTrigger::Create(kChainIn);
  inward.Init();
  for (int i = index - 1; i >= 0; --i)
    if (MButton* btn = GetMapBtn(tfMaps, i)) _InitButtonCfg(*btn, Chapters()[i], n_max_lv, &inward);
  LinearTriggerOne& outward = LinearTrigger::Create(kChainOut);
  outward.Init();
  for (int i = index + 1; i < buttons; ++i)
    if (MButton* btn = GetMapBtn(tfMaps, i))
      _InitButtonCfg(*btn, Chapters()[i], n_max_lv, &outward);
  inward.Next();
  outward.Next();
  return index;
}

void StarMapScene::_InitButtonCfg(MButton& btn, const StarMapCfg& cfg, int n_max_lv,
                                  LinearTriggerOne* triggerOne) {
  btn.node().SetActive(true);
  Node& picture = Picture(btn);
  // Each picture starts transparent, to be faded in below either at once or when its turn in the
  // chain comes.
  picture.Require<Image>().color.a = 0;
  LanguageExtend::SetLKey(btn.node().At("Text").Get<Text>(), cfg.name);
  // The handler keeps its own copy of the chapter's config.
  btn.onClick.Add(Owned([this, cfg](MButton&) { ClickLevelSelect(cfg); }));
  Ref<Node> pic = &picture;
  btn.onDown.Add([pic](MButton&) { Tween::Tint(*pic, Color::Gray(), 0.3); });
  btn.onUp.Add([pic](MButton&) { Tween::Tint(*pic, Color::White(), 0.3); });
  const bool open = n_max_lv >= cfg.min;
  Ref<MButton> button = &btn;
  if (triggerOne) {
    // The step keeps the chain's key instead of a pointer to it, and finds the chain again by that
    // key when the fade ends.
    const std::string key = triggerOne->key;
    triggerOne->Push([button, pic, open, key] {
      // If the button has gone, the step ends without calling Next, and the chain stops there.
      if (!button) return;
      button->SetInteractable(open);
      Tween::FadeGraphic(*pic, 1, 0.3).SetId(kLoadAni).OnComplete([key] {
        LinearTrigger::Next(key);
      });
    });
  } else {
    btn.SetInteractable(open);
    Tween::FadeGraphic(picture, 1, 0.3).SetId(kLoadAni);
  }
  _SetBtnData(btn, cfg, open);
}

void StarMapScene::_SetBtnData(MButton& btn, const StarMapCfg& cfg, bool interactable) {
  Node& stars = btn.node().At("StarNum");
  stars.SetActive(interactable);
  stars.At("Text").Require<Text>().text = Global::pStarMapMgr->GetStarToString(cfg);
  Node& levels = btn.node().At("LevelNum");
  levels.SetActive(interactable);
  levels.At("Text").Require<Text>().text = fmt::format("Lv.{}~{}", cfg.min, cfg.max);
}

void StarMapScene::SetArrow(Node& root) {
  // The arrow jumps to its place here; only _SwitchChapter animates it.
  tfArrow->anchoredPosition = ArrowAt(root);
  // The view knows its range only once it has been laid out, which the first frame does.
  const float offset = GetScrollLocal(root).y;
  Tween::Delay(0, Owned([this, offset] { pScroll->ScrollTo(offset); })).SetOwner(node());
}

Vec2 StarMapScene::GetScrollLocal(Node& root) const {
  // The map scrolls only vertically: y is the scroll offset, which the view keeps in its range.
  const Vec2 size = node().size();
  // For a button at y -1500 in a view 1000 high, the offset is 1500 - 500 = 1000, which puts the
  // button in the middle.
  return {0, -root.anchoredPosition.y - size.y / 2};
}

MButton* StarMapScene::GetMapBtn(Node& tfMaps, int index) const {
  // Buttons are named from 1, so index 0 looks for "Map_1". The result is null when the child is
  // missing or has no MButton, and callers check for that.
  Node* child = tfMaps.Find("Map_" + std::to_string(index + 1));
  return child ? child->Get<MButton>() : nullptr;
}

void StarMapScene::ClickLevelSelect(const StarMapCfg& cfg) {
  // While the dialog is open, a back press must not also close the map below it; the close
  // callback turns the key on again.
  isCanEsc = false;
  auto& dialog = SceneMgr::AddNode<StarMap::LevelSelectDialog>("Prefab/LevelSelectDialog");
  dialog.node().Require<DialogShow>().FunCloseCallback = Owned([this] { isCanEsc = true; });
  dialog.Init(cfg);
  SDKAnalytics::I()
      .Track("StarMap_Click")
      .Add("Level_ID", Storage::MaxLevel() + 1)
      .Add("StarMap_ID", cfg.id)
      .IsNew()
      .Send(false);
}

void StarMapScene::_GoLevel() { Global::GoGameLevel("StarMap"); }

void StarMapScene::OnUpdate(float) {
  // _close disables the button first, so the interactable check also keeps a further back press
  // from loading the main scene again.
  if (isCanEsc && closeBtn->interactable() && Input::Get().BackPressed()) _close(*closeBtn);
}

void StarMapScene::_close(MButton& button) {
  button.SetInteractable(false);
  SceneMgr::LoadScene("MainScene");
}

void StarMapScene::OnDestroy() {
  Tween::KillId(kLoadAni);
  Tween::KillId(kArrowAni);
  LinearTrigger::Clear(kChainIn);
  LinearTrigger::Clear(kChainOut);
}

REGISTER_COMPONENT(StarMapScene, Component, pScroll, textLv, textStar, closeBtn);
