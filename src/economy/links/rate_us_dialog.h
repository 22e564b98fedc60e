#pragma once

#include <vector>

#include "engine/draw/sprite.h"
#include "framework/dialogs/dialog_base.h"

/// One star of the rating.
class StarButton final : public Component {
 public:
  void ShowStar(const Sprite& sprite);

  int index = 0;
  Action<int> callback;

 protected:
  void OnStart() override;

 private:
  Ref<Image> starImage;
};

/// Asks once per profile, on the road far enough in, for a rating; four or five stars lead to the
/// store page.
class RateUsDialog final : public DialogBase {
 public:
  /// Nothing once shown, on a challenge level, or up to the 42nd level.
  static void ShowRate(Action<> closeCall);
  void Show(Action<> closeCall);
  void GoStore();
  void SendMail();

 protected:
  void OnStart() override;

 private:
  friend Reflection;

  void UpdateShowStar(int index);
  void OnCloseClick(MButton& btn);
  void OnRateClick(MButton& btn);
  void close();
  void DoGoStore(bool isRateScore);
  void Track(int rateType);

  Sprite normalStar;
  Sprite shineStar;
  Ref<Node> stars;
  Ref<MButton> closeButton;
  Ref<MButton> rateButton;
  Action<> closeCallBack;
  std::vector<Ref<StarButton>> starButtons;
  int starIndex = -1;
};
