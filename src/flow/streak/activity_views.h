#pragma once

#include "framework/prelude.h"

class DialogShow;

namespace Game::Activity::WinningStreak {

/// The event's button on the main menu, on the day only: a word before the start, then
/// the time left. It refreshes itself when either count runs out.
class ActivityBtnSet final : public Component {
 public:
  void Refresh();
  /// The event dialog, whose play button starts the newest level; false when there is none.
  static bool OpenActivityDialog();
  /// The main menu's pop-up of the event on entry: the start notice, else the dialog when a new
  /// issue runs or a chest waits after the end; true when one opened.
  static bool EntryPopUp();

 protected:
  void OnCreate() override;

 private:
  friend Reflection;
  void ClickBtn(MButton& btn);

  Ref<Node> ttWord;
  Ref<Text> ttTime;
  Ref<Node> tfTime;
};

/// The notice that an issue starts later today, counting down to it; it closes at the start.
class ActivityNoticeDialog final : public Component {
 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  friend Reflection;
  Ref<DialogShow> _pDialog;
  Ref<Text> ttTime;
};

/// The streak on the normal win dialog's banner, towards the next chest.
class ActivityBannerSet final : public Component {
 protected:
  void OnStart() override;

 private:
  friend Reflection;
  Ref<Text> ttValue;
  Ref<Image> imgProgress;
};

}  // namespace Game::Activity::WinningStreak
