#pragma once

#include "framework/dialogs/dialog_base.h"

struct cfbt_SignIn;

/// One day of the sign-in track.
class SignInItem final : public Component {
 public:
  enum State { kClaimed = 1, kToday = 2, kLater = 3 };

  void Init(const cfbt_SignIn& cfg, int state);

  Action<> receiveCallback;

 private:
  friend Reflection;

  void ClickReceive(MButton& btn);

  Ref<Text> nameTex;
  Ref<Node> reciveObj;
  Ref<Node> recivedObj;
  /// Optional: marks the day that can be claimed.
  Ref<Node> todayObj;
  Ref<MButton> reciveBtn;
  Ref<Animator> anim;
  Ref<Image> rewardIcon;
  Ref<Text> rewardTex;
  int state = kLater;
};

/// The seven days of the sign-in track, with today's reward to claim.
class SignInDialog final : public DialogBase {
 public:
  /// `cback` is set first: true once a reward was claimed, false when closed without.
  void Show();

  Action<bool> cback;

 protected:
  void OnUpdate(float deltaTime) override;

 private:
  friend Reflection;

  void _receive();
  void _close(MButton& btn);

  Ref<MButton> closeBtn;
  std::vector<Ref<SignInItem>> items;
  const cfbt_SignIn* cfg = nullptr;
  int day = 0;
};
