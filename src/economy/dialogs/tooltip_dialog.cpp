/*
 * Builds a tooltip from its prefab, fills in the text and slides it in and out at one screen edge.
 * The direction set by SetDir picks both the edge and the way it slides, through Offset().
 */
#include "economy/dialogs/tooltip_dialog.h"

#include "engine/draw/text.h"
#include "engine/scene/register.h"
#include "framework/buttons/m_button.h"
#include "framework/language/language_extend.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/tweens/tween_mgr.h"

TooltipDialog& TooltipDialog::create(const std::string& msg, const FormatArgs& args) {
  auto& tooltip = SceneMgr::AddNode<TooltipDialog>("Prefab/TooltipDialog");
  tooltip.SetMsg(msg, args);
  return tooltip;
}

TooltipDialog& TooltipDialog::CreateUp(const std::string& msg, const FormatArgs& args) {
  TooltipDialog& tooltip = create(msg, args);
  tooltip.SetDir(true);
  return tooltip;
}

TooltipDialog& TooltipDialog::CreateDown(const std::string& msg, const FormatArgs& args) {
  TooltipDialog& tooltip = create(msg, args);
  tooltip.SetDir(false);
  return tooltip;
}

void TooltipDialog::SetMsg(const std::string& msg, const FormatArgs& args) {
  // The key is looked up before formatting, so the arguments fill the placeholders of the
  // translated text.
  contens->text = Format(LanguageExtend::TextOrKey(msg), args);
}

void TooltipDialog::SetDir(bool up) {
  bUp = up;
  const Vec2 edge{0.5f, up ? 1.0f : 0.0f};
  // Anchors and pivot share one point, so the position counts from that edge: flush with the top,
  // or 50 units above the bottom.
  tfRoot->anchorMin = tfRoot->anchorMax = tfRoot->pivot = edge;
  tfRoot->anchoredPosition = {0, up ? 0.0f : 50.0f};
}

Tween TooltipDialog::OpenAni() { return TweenMgr::FadeInMoveBy(tfRoot, Offset(), 0.2, true); }

void TooltipDialog::Close() {
  // A second call during the slide returns here, so func_close does not run twice.
  if (std::exchange(bClosing, true)) return;
  TweenMgr::FadeOutMoveBy(tfRoot, Offset(), 0.2).OnComplete(Owned([this] {
    node().Destroy();
    func_close();
  }));
}

void TooltipDialog::ClickBtnSure(MButton& btn) {
  btn.SetInteractable(false);
  func_sure();
}

REGISTER_COMPONENT(TooltipDialog, Component, tfRoot, contens, ClickBtnSure);
