#pragma once

#include "framework/prelude.h"
#include "platform/date_time.h"

struct cfbt_Gift;
struct cfbt_Stores;

/// One offer button of the main screen, with its icon and countdown.
class GiftButton final : public Component {
 public:
  void init(const cfbt_Gift& gift, int index);

 private:
  friend Reflection;
  friend class GiftButtonsBox;

  void openClick(MButton& btn);

  Ref<Text> timerTxt;
  Ref<Image> icon;
  const cfbt_Gift* cfg = nullptr;
  Tween tw;
};

/// The main screen's row of offer buttons.
class GiftButtonsBox final : public Component {
 public:
  void RefreshButton();
  /// After the reward of a granted purchase: the button of an offer now complete goes.
  static void BuyCallBack(const cfbt_Stores& storesCfg);
  /// Counts whole seconds down to `end` in "hh:mm:ss" and then runs `action`, exactly at the end
  /// even though the text rounds; with nothing left it hides the text and runs `action` at once.
  static Tween CDTimer(const Ref<Text>& timerTxt, DateTime end, Action<> action);
  /// The box under `tfRoot`, unless one is on screen already; the main screen brings its own.
  static GiftButtonsBox& Create(AnyNode tfRoot);

  static inline Ref<GiftButtonsBox> ins;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  friend Reflection;

  void InitSuccEnd();

  Ref<Node> tfContent;
  Ref<GiftButton> cellGift;
  int nInitListener = 0;
};
