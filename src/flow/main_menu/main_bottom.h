#pragma once

#include "framework/prelude.h"
#include "platform/reflect.h"

/// The main menu's tab bar. It only marks the tab; the pages belong to the features behind them.
class MainBottom final : public Component {
 public:
  enum class PageType { Park = 0, Main = 1, Bg = 2 };

  void ShowParkPage(bool isDirect);
  /// The park's tab looks locked until the park opens.
  void RefreshParkState();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  friend Reflection;

  void ClickTab(MButton& btn);
  void _anim(int tab, bool isDirect);

  std::vector<Ref<MButton>> btns;
  Ref<Node> selectTran;
  Ref<Text> nameTex;
  Ref<Image> iconImg;
  Ref<Node> parkLock;
  Ref<Node> lastIconObj;
  PageType curType = PageType::Main;
  Tween tween;
};
