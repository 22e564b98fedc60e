#pragma once

#include "framework/dialogs/dialog_base.h"

/// The day's free gold: the next advert's reward, how many of the day's adverts are watched, and
/// the chest once they all are.
class FreeGoldDialog final : public DialogBase {
 public:
  void Show(Action<> callback);

 protected:
  void OnUpdate(float deltaTime) override;

 private:
  friend Reflection;

  void _ad(MButton& btn);
  void _chest(int num);
  void _close(MButton& btn);

  Ref<MButton> closeBtn;
  Ref<MButton> adBtn;
  Ref<Image> bar;
  Ref<Text> valueTex;
  Ref<Text> proTex;
  Ref<Text> msgTex;
  Action<> cback;
  Tween twBar;
};

/// The small advert-for-gold button of the lost dialog and the prop purchase dialog. It never
/// grants the chest.
class FreeGold final : public Component {
 public:
  void Init();
  void Hide(bool isHide) { node().SetActive(!isHide); }

  /// Runs when a reward dialog that it opened closes.
  Action<> cback;
  /// The host dialog locks its own close button while an advert runs.
  Action<bool> lockCloseBtn;

 protected:
  void OnCreate() override;

 private:
  friend Reflection;

  void ClickAd(MButton& btn);

  Ref<Text> numTex;
  Ref<Text> rewardTex;
  Ref<Group> group;
  Tween tw;
};
