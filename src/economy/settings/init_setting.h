#pragma once

#include "framework/prelude.h"

class DialogShow;

/// The settings: music, sounds and vibration, the language, the version, help, the player's
/// picture and quitting. Every part is optional, so a smaller template may carry only some. The
/// switches act at once and reach the profile when the dialog closes.
class InitSetting final : public Component {
 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override;

 private:
  friend Reflection;

  static void showBtn(const Ref<Node>& button, bool on);
  void ClickMusic(MButton& btn);
  void ClickSound(MButton& btn);
  void ClickShock(MButton& btn);
  void ClickBtnExpand(MButton& btn);
  void ClickBtnItem(MButton& btn);
  void ClickHelp(MButton& btn);
  void ClickContact(MButton& btn);
  void ClickBtnChooseImage(MButton& btn);
  /// Asks first; confirming ends the app.
  void ClickQuit(MButton& btn);
  void _placeList();
  template <class T>
  T& OpenAbove(const std::string& path);

  Ref<Node> musicBtn;
  Ref<Node> soundBtn;
  Ref<Node> shockBtn;
  Ref<MButton> btnExpand;
  Ref<MButton> closeBtn;
  Ref<Text> ver;
  /// The contact button shows only where a feedback address is set; help then sits alone.
  Ref<Node> helpBtn;
  Ref<Node> contactBtn;
  /// The window of the language list, and the content that moves in it.
  Ref<Node> pScroll;
  Ref<Node> pContent;
  Ref<MButton> pCell;
  int nSelectIndex = 0;
  Ref<DialogShow> pDialog;
};
