#include "framework/dialogs/waiting_dialog.h"

#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/scene/register.h"

void BusyOverlay::Show(double fDestroyTime, double fShowTime, Action<> callback, bool b_destroy) {
  isCanShow = false;
  twMaskShow.Kill();
  imgMask->color.a = 0;
  tfRoot->SetActive(false);
  node().SetActive(true);

  Tween::KillId(sTimingId);
  const Tween timing = Tween::Sequence(this).SetId(sTimingId);
  if (fShowTime >= 0) {
    timing.AppendInterval(fShowTime).AppendCallback(Owned([this] {
      isCanShow = true;
      tfRoot->SetActive(true);
      ShowMask();
    }));
  }
  if (fDestroyTime > 0) {
    timing.AppendInterval(fDestroyTime).AppendCallback(Owned([this, callback, b_destroy] {
      b_destroy ? _destroy() : node().SetActive(false);
      callback();
    }));
  }
}

void BusyOverlay::Progress(float va) {
  if (!isCanShow) return;
  valueTex->text = fmt::format("{}%", static_cast<int>(va * 100));
  ShowProgress(va);
}

void WaitingDialog::OnCreate() {
  BusyOverlay::OnCreate();
  Tween::Rotate(tfRoot, -360, 3)
      .SetEase(Ease::Linear)
      .SetLoops(Tween::kForever)
      .SetId("WaitingDialogRotate");
}

void WaitingDialog::Show(double fDestroyTime, double fShowTime, Action<> callback, bool b_destroy) {
  valueObj->SetActive(false);
  BusyOverlay::Show(fDestroyTime, fShowTime, std::move(callback), b_destroy);
}

void WaitingDialog::ShowProgress(float) { valueObj->SetActive(true); }

void BgWaitingDialog::ShowProgress(float va) { bar->fillAmount = va; }

REGISTER_COMPONENT(BusyOverlay, DialogBase, valueTex);
REGISTER_COMPONENT(WaitingDialog, BusyOverlay, valueObj);
REGISTER_COMPONENT(BgWaitingDialog, BusyOverlay, bar);
