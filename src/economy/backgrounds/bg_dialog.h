#pragma once

#include "engine/draw/sprite.h"
#include "framework/dialogs/dialog_base.h"

namespace ThemeAndBg {

/// Unlocks a background for gold or an advert. Its result: 0 closed, 1 unlocked, 2 play now.
class BgDialog final : public DialogBase {
 public:
  void Show(int id, const Sprite& sprite, int price, bool isAd);

  Action<int> cback;

 protected:
  void OnUpdate(float deltaTime) override;

 private:
  friend Reflection;

  void ClickCloseBtn(MButton& btn);
  void ClickPlay(MButton& btn);
  void ClickBuy(MButton& btn);
  void ClickAd(MButton& btn);
  void Finish(int result);

  Ref<MButton> closeBtn;
  Ref<MButton> buyBtn;
  Ref<MButton> playBtn;
  Ref<MButton> adBtn;
  Ref<Text> priceTex;
  Ref<Text> descTex;
  Ref<Image> icon;
  int id = 0;
  int price = 0;
  bool isAd = false;
};

/// Announces a background given for the season, and offers to use it at once.
class BgTipDialog final : public DialogBase {
 public:
  void Show(int id, Action<> callback);

 protected:
  void OnCreate() override;
  void OnUpdate(float deltaTime) override;

 private:
  friend Reflection;

  void ClickTrue(MButton& btn);
  void ClickFalse(MButton& btn);
  void Finish();

  Ref<MButton> trueBtn;
  Ref<MButton> falseBtn;
  Ref<MButton> closeBtn;
  Ref<Node> lockObj;
  Ref<Node> loadingTran;
  Ref<Image> icon;
  Action<> cback;
  int bgid = 0;
};

}  // namespace ThemeAndBg
