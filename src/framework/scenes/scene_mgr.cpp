/*
 * Replaces one screen by another with a fade, and opens dialogs and busy overlays over them. All
 * state is static: during a switch objCurScene is still the old screen and objNextScene the new
 * one, and the end of the fade moves the new one up. Asynchronous opens go through a posted task,
 * whose number must still be the latest when it runs. SetBasicValues and the roots must be set
 * before the first screen loads.
 */
#include "framework/scenes/scene_mgr.h"

#include "engine/scene/group.h"
#include "engine/scene/stage.h"
#include "engine/scene/template.h"
#include "framework/dialogs/waiting_dialog.h"
#include "framework/events/dispatcher_mgr.h"
#include "platform/device.h"

namespace {

constexpr double kFadeTime = 0.2;

template <class Overlay>
Overlay& OpenOverlay(Ref<Overlay>& slot, const std::string& sFile, double fDestroyTime,
                     double fShowTime, const Action<>& callback) {
  if (!slot) slot = Instantiate(sFile, SceneMgr::tfTopRoot).Require<Overlay>();
  // Holds the slot by reference, which works because the slots are static members. The slot is
  // emptied first, so the callback may open a new overlay.
  const auto timedOut = [&slot, callback] {
    slot = nullptr;
    callback();
  };
  slot->Show(fDestroyTime, fShowTime, timedOut, true);
  return *slot;
}

template <class Overlay>
void CloseOverlay(Ref<Overlay>& slot) {
  // The slot is empty before the overlay is destroyed, so nothing that runs meanwhile finds a
  // dying overlay in it.
  if (slot) std::exchange(slot, nullptr)->_destroy();
}

}  // namespace

void SceneMgr::SetBasicValues(Node& tfMainCanvas) {
  InitSceneSize(tfMainCanvas);
  // A canvas 1.5 times as wide and 1.2 times as high as the reference gives min 1.2 and max 1.5.
  scale.x = width / Stage::kReferenceSize.x;
  scale.y = height / Stage::kReferenceSize.y;
  scale.min = std::min(scale.x, scale.y);
  scale.max = std::max(scale.x, scale.y);
}

void SceneMgr::InitSceneSize(Node& tfMainCanvas) {
  width = tfMainCanvas.size().x;
  height = tfMainCanvas.size().y;
  widthH = width / 2;
  heightH = height / 2;
}

Node& SceneMgr::LoadScene(const std::string& sFile, const std::string& sAlias, Action<> callback) {
  if (objCurScene3D) objCurScene3D->Destroy();
  return SwitchScene(sFile, sAlias, std::move(callback));
}

Node& SceneMgr::LoadScene3D(const std::string& sFile, const std::string& sAlias,
                            Action<> callback) {
  Node& screen = LoadScene(sFile, sAlias, std::move(callback));
  // Must follow LoadScene, which destroys whatever objCurScene3D holds.
  objCurScene3D = Instantiate("_ScenePrefab/" + sFile + "3D", tfMainRoot3D);
  return screen;
}

Node& SceneMgr::SwitchScene(const std::string& sFile, const std::string& sAlias,
                            Action<> callback) {
  // Built first: a screen that cannot be read must leave the present one working.
  std::unique_ptr<Node> built = BuildTemplate("_ScenePrefab/" + sFile);
  // Two switches at once would leave the middle screen alive behind the last.
  fade.Complete();

  // Whatever acts on the old screen must not outlive it, nor take a tap while it fades.
  CloseSceneDialogs();
  showingDialogs.clear();
  sEnterIn = sAlias.empty() ? sFile : sAlias;
  sCurSceneName = sFile;
  DispatcherMgr::Clear();
  callback_complete = std::move(callback);

  fade = Tween::Sequence(tfMainRoot).IgnorePauseAll().OnComplete([] {
    if (objCurScene) objCurScene->Destroy();
    objCurScene = std::exchange(objNextScene, nullptr);
    objCurScene->GetOrAdd<Group>().interactable = true;
    Device::Get().RequestCheckpoint();
    // Emptied before it runs: a callback that loads another screen stores a new callback here,
    // which must not be wiped.
    std::exchange(callback_complete, nullptr)();
  });
  // The first screen has no predecessor, so nothing is added to the sequence.
  if (objCurScene) {
    Group& old = objCurScene->GetOrAdd<Group>();
    old.interactable = old.blocksPointer = false;
    fade.Append(Tween::Fade(objCurScene, 0, kFadeTime));
  }

  // Taken while `built` still owns the node; Adopt below moves the ownership to the root.
  objNextScene = *built;
  built->FillParent();
  built->GetOrAdd<Group>().interactable = false;
  Node& screen = tfMainRoot->Adopt(std::move(built));
  // Goes before the old screen and any dialogs under the same root.
  screen.SetAsFirstSibling();
  return screen;
}

bool SceneMgr::IsLeaving(const Node& node) {
  return fade.IsActive() && objCurScene && node.IsInside(*objCurScene);
}

Node& SceneMgr::OpenDialog(const std::string& sFile, Node& parent) {
  Node& dialog = Instantiate(sFile, parent);
  // Dialogs destroyed without RemoveDialog are dropped here, so the list does not grow with dead
  // entries.
  std::erase_if(showingDialogs, [](const Ref<Node>& other) { return other.IsGone(); });
  showingDialogs.emplace_back(dialog);
  return dialog;
}

void SceneMgr::AddNode(const std::string& sFile, Action<Node&> cBack, const Ref<Node>& parent) {
  OpenWaiting(10, 1, _closeHandle);
  onHandleCompleted = std::move(cBack);
  // With `handle` at 4 this task gets 5. A second AddNode before it runs makes it 6, and the first
  // task then does nothing. The parent is tested again because it may be gone by then. A missing
  // template leaves the overlay to its time-out.
  Device::Get().Post([sFile, request = ++handle, under = parent ? parent : tfMainRoot] {
    if (request == handle && under && HasTemplate(sFile)) _completed(sFile, *under);
  });
}

void SceneMgr::_completed(const std::string& sFile, Node& parent) {
  CloseWaiting();
  // The slot is emptied before the callback runs, so the callback may start another asynchronous
  // open.
  std::exchange(onHandleCompleted, nullptr)(OpenDialog(sFile, parent));
}

void SceneMgr::_closeHandle() {
  // Outdates the pending task, so a dialog cannot open after the time-out.
  ++handle;
  onHandleCompleted = nullptr;
}

void SceneMgr::CloseSceneDialogs() {
  // The loop runs over a list already taken out of sceneDialogs, so changes to that member while
  // dialogs are destroyed do not disturb it.
  for (const Ref<Node>& dialog : std::exchange(sceneDialogs, {}))
    if (dialog) dialog->Destroy();
}

void SceneMgr::RemoveDialog(const Node& obj) {
  // Compares addresses and only forgets the dialog; destroying it is left to the caller.
  std::erase_if(showingDialogs, [&](const Ref<Node>& dialog) { return dialog.get() == &obj; });
}

WaitingDialog& SceneMgr::OpenWaiting(double fDestroyTime, double fShowTime, Action<> callback) {
  return OpenOverlay(pWaiting, "Prefab/WaitingDialog", fDestroyTime, fShowTime, callback);
}

void SceneMgr::SetWaitingProgress(float va) {
  if (pWaiting) pWaiting->Progress(va);
}

void SceneMgr::CloseWaiting() { CloseOverlay(pWaiting); }

BgWaitingDialog& SceneMgr::OpenBgWaiting(double fDestroyTime, double fShowTime, Action<> callback) {
  return OpenOverlay(pBgWaiting, "Prefab/BgWaitingDialog", fDestroyTime, fShowTime, callback);
}

void SceneMgr::SetBgWaitingProgress(float va) {
  if (pBgWaiting) pBgWaiting->Progress(va);
}

void SceneMgr::CloseBgWaiting() { CloseOverlay(pBgWaiting); }
