/*
 * Lays out the challenge map from the manager's rows and leads on to the levels and the hell
 * dialog. Init draws the dots, sets up the level nodes and the chest, and keeps the screen locked
 * until the arrow has reached its node or the chest calls back. The flag isCanEsc gates the level
 * taps and the back key alike, and _lock keeps the close button in step with it. The hell dialog
 * opens from its button or after the chest, and holds the lock until the player turns it down.
 */
#include "flow/challenge/challenge_scene.h"

#include <cmath>

#include "data/storage.h"
#include "engine/draw/image.h"
#include "engine/input/input.h"
#include "engine/motion/animator.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "flow/challenge/challenge_dialogs.h"
#include "flow/challenge/challenge_mgr.h"
#include "flow/challenge/map_items.h"
#include "framework/buttons/m_button.h"
#include "framework/global.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/tweens/tween_mgr.h"
#include "services/analytics/sdk_analytics.h"

namespace Challenge {
namespace {

constexpr float kArrowRise = 90;
constexpr float kDotSpacing = 34;

ChallengeMgr& Mgr() { return *Global::pChallenge; }

}  // namespace

void OpenMap(const std::string& tag) {
  SceneMgr::SetData(tag);
  SceneMgr::LoadScene(Mgr().IsHellMode() ? "HellChallengeScene" : "ChallengeScene");
  SDKAnalytics::I()
      .Track("Challenge_Open")
      .Add("OpenType", tag)
      .Add("Level_ID", Storage::MaxLevel() + 1)
      .IsNew()
      .Send(false);
}

void ChallengeScene::OnCreate() {
  // The picture bobs inside the arrow, so that the bob never fights the arrow's jump.
  Node& bob = arrow->childCount() > 0 ? arrow->Child(0) : *arrow;
  // The two moves are relative and cancel out, 20 up and 20 down, so the endless loop does not
  // drift.
  seq = Tween::Sequence(bob)
            .Append(Tween::LocalMoveY(bob, 20, 0.4).SetRelative())
            .AppendInterval(0.1)
            .Append(Tween::LocalMoveY(bob, -20, 0.4).SetRelative())
            .SetLoops(Tween::kForever);
  closeBtn->onClick.Add(Owned(&ChallengeScene::_close));
  if (hellBtn) hellBtn->onClick.Add(Owned([this](MButton& btn) { _hell(&btn); }));
}

void ChallengeScene::OnStart() { Init(); }

void ChallengeScene::Init() {
  ChallengeMgr& mgr = Mgr();
  if (Sprite sprite = Sprite::Find("UI/NeedLoading/" + mgr.posCfg.bgName)) bg->sprite = sprite;
  const std::vector<Vec2> poses = ParsePoses(mgr.posCfg.poses);
  // A node beyond the listed positions goes to the origin instead of reading past the end.
  const auto at = [&poses](size_t i) { return i < poses.size() ? poses[i] : Vec2{}; };
  const MapState map =
      MapStateOf(static_cast<int>(lvs.size()), mgr.MaxLv(), mgr.cfg.lvNum, mgr.IsReceived());
  DrawPath(poses, mgr.MaxLv());
  for (size_t i = 0; i < lvs.size(); ++i) {
    lvs[i]->Init(static_cast<int>(map.nodes[i]), static_cast<int>(i), at(i));
    lvs[i]->clickCallback = Owned(&ChallengeScene::_clickLevel);
  }
  LvItem* start = map.start >= 0 ? &*lvs[map.start] : nullptr;
  LvItem* end = map.end >= 0 ? &*lvs[map.end] : nullptr;
  // Open at once only when the chest is already taken. Otherwise _arrow unlocks on arrival; with
  // no end node it never calls back, and the chest's callback below does it.
  _lock(map.chest != NodeState::Cleared);
  _isShowHellBtn(map.chest == NodeState::Cleared);
  _arrow(start, end, Owned([this] { _lock(false); }));
  chest->Init(mgr.chestCfg, static_cast<int>(map.chest), poses.empty() ? Vec2{} : poses.back(),
              Owned([this] {
                _isShowHellBtn(true);
                _lock(false);
                _hell(hellBtn ? &*hellBtn : nullptr);
              }));
}

void ChallengeScene::DrawPath(const std::vector<Vec2>& poses, int cleared) {
  if (!pathDot || poses.size() < 2) return;
  Node& parent = *pathDot->parent();
  for (size_t i = 0; i + 1 < poses.size(); ++i) {
    const Vec2 from = poses[i], to = poses[i + 1];
    const float length = std::hypot(to.x - from.x, to.y - from.y);
    // A stretch of 340 has 10 steps of 34 and gets dots 2 to 8, seven in all. Below 136 there are
    // fewer than four steps and no dot, so the division by `dots` never meets zero.
    const int dots = static_cast<int>(length / kDotSpacing);
    // The ends stay clear of the nodes that they join.
    for (int d = 2; d <= dots - 2; ++d) {
      const float t = static_cast<float>(d) / static_cast<float>(dots);
      Node& dot = engine::Clone(*pathDot, parent);
      // Each clone is switched on by itself, so the pattern may stay hidden in the scene.
      dot.SetActive(true);
      dot.SetLocalPosition({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
      // Stretch i leaves node i, so it is tinted once level i is cleared: with 2 cleared,
      // stretches 0 and 1.
      if (static_cast<int>(i) < cleared) dot.Require<Image>().color = Color::Hex(0xffe066);
    }
  }
}

void ChallengeScene::_lock(bool isLock) {
  isCanEsc = !isLock;
  closeBtn->SetInteractable(!isLock);
}

void ChallengeScene::_isShowHellBtn(bool isShow) {
  if (!hellBtn) return;
  hellBtn->node().SetActive(isShow);
  if (!isShow) return;
  TweenMgr::ScaleMinToMax(*hellBtn, 0, 1, 0.3).OnComplete(Owned([this] {
    if (hellAnim) hellAnim->Play("Jump", Animator::Wrap::Loop);
  }));
}

// Without a start node the arrow is put in place and calls back at once. With one it waits half a
// second above the start, then jumps for another half before it calls back.
void ChallengeScene::_arrow(LvItem* sLv, LvItem* eLv, Action<> cback) {
  if (!eLv) {
    arrow->SetActive(false);
    return;
  }
  arrow->SetActive(true);
  const Vec2 above = eLv->node().localPosition() + Vec2{0, kArrowRise};
  if (!sLv) {
    arrow->SetLocalPosition(above);
    eLv->Ready();
    cback();
    return;
  }
  arrow->SetLocalPosition(sLv->node().localPosition() + Vec2{0, kArrowRise});
  // Held as a Ref and tested again on arrival, because the node may be gone by the time the jump
  // ends.
  const Ref<LvItem> end = *eLv;
  Tween::Sequence(*arrow)
      .AppendInterval(0.5)
      .Append(Tween::LocalJump(*arrow, above, 200, 1, 0.5))
      .OnComplete([end, cback] {
        if (end) end->Ready();
        cback();
      });
}

void ChallengeScene::_clickLevel(int lv) {
  if (!isCanEsc) return;
  Global::isChallengeLv = true;
  // Stored before the scene loads, since the board screen reads CurLv while it sets up.
  Mgr().SetCurLv(lv);
  if (Mgr().IsHellMode())
    SceneMgr::LoadScene("HellGameScene", "HellChallenge");
  else
    SceneMgr::LoadScene("ChallengeGameScene", "Challenge");
}

void ChallengeScene::OnUpdate(float) {
  // The button's own state counts too: _close switches it off, so a second press of back cannot
  // leave twice.
  if (isCanEsc && closeBtn->interactable() && Input::Get().BackPressed()) _close(*closeBtn);
}

void ChallengeScene::_close(MButton& btn) {
  btn.SetInteractable(false);
  SceneMgr::LoadScene("MainScene");
}

void ChallengeScene::_hell(MButton* btn) {
  // Null comes from the chest on a map without the button. Nothing is offered then, and the screen
  // stays unlocked.
  if (!btn) return;
  btn->SetInteractable(false);
  _lock(true);
  auto& dialog = SceneMgr::AddNode<EnterHellChallengeDialog>("Prefab/EnterHellChallengeDialog");
  dialog.cback = Owned([this](bool entered) {
    // On entry the lock stays, because the dialog goes on to load the hell map.
    if (entered) return;
    _lock(false);
    hellBtn->SetInteractable(true);
  });
  dialog.Show();
}

}  // namespace Challenge

REGISTER_COMPONENT(Challenge::ChallengeScene, Component, closeBtn, hellBtn, hellAnim, arrow, bg,
                   lvs, chest, pathDot);
