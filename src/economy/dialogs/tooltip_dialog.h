#pragma once

#include "framework/language/format.h"
#include "framework/prelude.h"

/// A bubble of text at the top or the bottom of the screen that slides in and out.
class TooltipDialog : public Component {
 public:
  /// `msg` is a language key, or else the format itself.
  static TooltipDialog& create(const std::string& msg, const FormatArgs& args = {});
  static TooltipDialog& CreateUp(const std::string& msg, const FormatArgs& args = {});
  static TooltipDialog& CreateDown(const std::string& msg, const FormatArgs& args = {});

  void SetMsg(const std::string& msg, const FormatArgs& args);
  void SetDir(bool up);
  Tween OpenAni();
  /// Slides out, then runs `func_close` and goes.
  void Close();

  Action<> func_close;
  Action<> func_sure;

 protected:
  void OnStart() override { OpenAni(); }

 private:
  friend Reflection;

  void ClickBtnSure(MButton& btn);
  Vec2 Offset() const { return {0, bUp ? 200.0f : -200.0f}; }

  Ref<Node> tfRoot;
  Ref<Text> contens;
  bool bUp = false;
  bool bClosing = false;
};
