#pragma once

#include "framework/prelude.h"

class DialogShow;
class ProductDisplayMono;
class RewardItem;
enum class GiftType;

/// The remove-ads offer, on its dialog.
class InitRemoveAdvSet final : public Component {
 public:
  /// Shows the panel only while the product has a price.
  void ShowObj();

  Action<> func_close_callback;

 protected:
  void OnCreate() override;

 private:
  friend Reflection;

  void ClickBuy(MButton& btn);
  void ClickClose(MButton& btn);
  void BuySuccess(GiftType type);
  void BuyFail(GiftType type);

  Ref<Text> textPrice;
  Ref<MButton> btnBuy;
  Ref<DialogShow> pDialog;
};

/// A small bubble that lists what a product holds.
class ProductDisplayMono final : public Component {
 public:
  /// Opens the bubble under `tfParent` with its arrow at `pos`.
  static ProductDisplayMono& Create(const std::vector<std::vector<int>>& rewards, AnyNode tfParent,
                                    Vec2 pos);

 protected:
  void OnCreate() override;

 private:
  friend Reflection;

  void ClickClose(MButton& btn);
  void ClickHide(MButton& btn);
  void Fit();

  Ref<Node> tfRoot;
  Ref<Node> tfContent;
  Ref<Node> tfArrow;
  Ref<Node> tfAddOne;
  Ref<RewardItem> pItemOne;
  Tween twFit;
};
