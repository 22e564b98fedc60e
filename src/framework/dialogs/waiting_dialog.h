#pragma once

#include "framework/dialogs/dialog_base.h"

/// What the two busy overlays share: they block input at once, show after a delay and may time out.
class BusyOverlay : public DialogBase {
 public:
  /// See SceneMgr::OpenWaiting. Without `b_destroy` a time-out only hides it.
  virtual void Show(double fDestroyTime, double fShowTime, Action<> callback, bool b_destroy);
  /// From 0 to 1; ignored until the overlay is visible.
  void Progress(float va);
  void _destroy() { node().Destroy(); }

  bool isCanShow = false;

 protected:
  explicit BusyOverlay(std::string timingId) : sTimingId(std::move(timingId)) {}
  virtual void ShowProgress(float va) = 0;

 private:
  friend Reflection;

  Ref<Text> valueTex;
  std::string sTimingId;
};

/// A spinner with an optional percentage.
class WaitingDialog final : public BusyOverlay {
 public:
  WaitingDialog() : BusyOverlay("WaitingDialogAni") {}
  void Show(double fDestroyTime, double fShowTime, Action<> callback, bool b_destroy) override;

 protected:
  void OnCreate() override;
  void ShowProgress(float va) override;

 private:
  friend Reflection;

  Ref<Node> valueObj;
};

/// A progress bar, for pictures that take a while to arrive.
class BgWaitingDialog final : public BusyOverlay {
 public:
  BgWaitingDialog() : BusyOverlay("BgWaitingDialogAni") {}

 protected:
  void ShowProgress(float va) override;

 private:
  friend Reflection;

  Ref<Image> bar;
};
