#include "board/hud/combo_crl.h"

#include <algorithm>

#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "framework/anim/animation_control.h"
#include "framework/audio/audio_mgr.h"
#include "framework/language/language_extend.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/tweens/tween_bezier.h"
#include "framework/tweens/tween_mgr.h"
#include "framework/util/m_math.h"
#include "services/device/vibration_controller.h"

namespace {

constexpr const char* kPopId = "ComboAni_textCombo";
// The combo sounds climb up to the eighth and stay there.
constexpr int kHighestSound = 8;
constexpr int kLargestBonus = 10;

}  // namespace

void ComboCrl::ShowCount() {
  if (comboNum > 0) LanguageExtend::SetLBy(textCombo, {comboNum});
}

void ComboCrl::Init() {
  comboNum = -1;
  if (textCombo) textCombo->text.clear();
}

void ComboCrl::Combo() {
  if (!node().IsLive()) return;
  if (++comboNum <= 0) return;
  if (scComboEff) scComboEff->Play("animation");
  AudioMgr::I().PlaySound(fmt::format("combo{}", std::min(comboNum, kHighestSound)));
  ShowCount();
  // Once up, the label stays, so a change of language rewrites its count. The label drops that
  // handler as it goes only if it has ever been shown, and so it is set no sooner.
  if (!tfCombo->active()) {
    tfCombo->SetActive(true);
    LanguageExtend::SetLEvent(textCombo, Owned(&ComboCrl::ShowCount));
  }
  Tween::KillId(kPopId);
  TweenMgr::ScaleMaxToMin(tfCombo, 1.2f, 1, 0.2).SetId(kPopId);
  const int bonus = std::min(kLargestBonus, comboNum);
  func_modify_socre(bonus);
  FlyStar(bonus);
  VibrationController::Impact();
}

void ComboCrl::FlyStar(int bonus) {
  if (!pCellAni || !tfStarS || !tfStarE) return;
  Node& layer = *SceneMgr::tfTopRoot;
  Node& star = Clone(pCellAni->node(), layer);
  star.SetActive(true);
  const Vec2 p1 = layer.ToLocal(tfStarS->worldPosition());
  const Vec2 p3 = layer.ToLocal(tfStarE->worldPosition());
  const Vec2 control{p1.x + (p3.x - p1.x) * 0.5f + MMath::Random(-120, 120), p3.y};
  star.SetLocalPosition(p1);
  Ref<AnimatorControl> clip = star.Get<AnimatorControl>();
  clip->Play("combo-star-01");
  // The flight is free: the score must get its bonus even if this counter goes first.
  const Action<int> arrive = func_update_socre;
  Tween::Sequence(star)
      .AppendInterval(0.25)
      .AppendCallback([clip] { clip->Play("combo-star-02"); })
      .Append(
          TweenBezierExtensions::DOLocalBezier(star, 0.8, p1, control, p3).SetEase(Ease::InQuad))
      .AppendCallback([clip, arrive, bonus] {
        arrive(bonus);
        clip->Play("combo-star-03", [clip](const std::string&) { clip->node().Destroy(); });
      });
}

REGISTER_COMPONENT(ComboCrl, Component, tfCombo, textCombo, imgCombo, tfStarS, tfStarE, pCellAni,
                   scComboEff, scLine);
