/*
 * Passes events and frames from outside on to the game's stage and its device. Launch fills the
 * globals before it builds Boot, then sees that storage trouble is told to the player. From then
 * on one background flag decides whether input and frames reach the stage or are dropped.
 */
#include "app/app.h"

#include "engine/input/input.h"
#include "engine/scene/template.h"
#include "framework/dialogs/tip_dialog.h"
#include "framework/global.h"
#include "framework/language/language_extend.h"
#include "framework/scenes/scene_mgr.h"
#include "platform/audio.h"
#include "platform/preferences.h"

namespace {

/// On the top layer, so that it is seen whatever the game opens next.
void Tell(const std::string& key) {
  SceneMgr::AddTopNode<TipDialog>("Prefab/TipDialog")
      .Show(LanguageExtend::Localized(key), false, {});
}

}  // namespace

App::~App() {
  SetBackground(true);
  stage_.Shutdown();
  // The handler would open a dialog on the stage that has just been shut down, so it goes before
  // the last EndFrame.
  device_.preferences().onWriteFailure = nullptr;
  device_.EndFrame();
}

void App::Launch() {
  Global::SetUp();
  Instantiate("Boot", stage_.root());
  ReportStorageTrouble();
}

void App::ReportStorageTrouble() {
  Preferences& preferences = device_.preferences();
  if (!preferences.setAsidePath().empty()) Tell("SaveDamaged");
  preferences.onWriteFailure = [] { Device::Get().Post([] { Tell("SaveFailed"); }); };
}

void App::Handle(const WindowEvent& event) {
  switch (event.type) {
    case WindowEvent::Type::Background: return SetBackground(true);
    case WindowEvent::Type::Foreground: return SetBackground(false);
    case WindowEvent::Type::Quit: return device_.RequestQuit();
    default:
      if (!inBackground_) stage_.input().Queue(event);
  }
}

void App::SetBackground(bool background) {
  // A repeated event changes nothing, so closing the game while it is in the background does not
  // pause it twice.
  if (std::exchange(inBackground_, background) == background) return;
  stage_.NotifyApplicationPause(background);
  device_.audio().Suspend(background);
  device_.RequestCheckpoint();
  // Frame returns early in the background, so no later frame would make this call after the
  // checkpoint request.
  device_.EndFrame();
}

void App::Frame(double deltaTime) {
  if (inBackground_) return;
  device_.BeginFrame();
  stage_.Update(deltaTime);
  device_.EndFrame();
}
