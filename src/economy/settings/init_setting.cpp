/*
 * Runs the settings panel: it shows the current state of each switch, builds the language list and
 * opens further dialogs above itself. A switch changes its manager at once, and OnDisable copies
 * the three results into the user's profile. A language choice goes to the profile and the storage
 * immediately instead. The list is driven by two values, btnExpand's nTag (0 closed, 1 open) and
 * nSelectIndex, and _placeList must run after either changes.
 */
#include "economy/settings/init_setting.h"

#include "data/db.h"
#include "data/models/user.h"
#include "engine/draw/text.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "framework/audio/audio_mgr.h"
#include "framework/buttons/m_button.h"
#include "framework/dialogs/dialog_show.h"
#include "framework/global.h"
#include "framework/language/language_manager.h"
#include "framework/loading/storage_mgr.h"
#include "framework/scenes/scene_mgr.h"
#include "minigames/common/quit_game_dialog.h"
#include "platform/device.h"
#include "platform/facts.h"
#include "services/device/native_platform.h"
#include "services/device/vibration_controller.h"
#include "services/service_settings.h"

using Language::LanguageManager;

namespace {

constexpr float kClosedHeight = 66;
constexpr float kOpenHeight = 198;

}  // namespace

void InitSetting::OnCreate() {
  pDialog = node().Get<DialogShow>();
  if (closeBtn && pDialog) {
    // Wired only where a DialogShow sits on the same node, since that is what closes.
    closeBtn->onClick.Add(Owned([this](MButton& btn) { pDialog->ClickClose(btn); }));
  }
}

void InitSetting::OnStart() {
  if (ver) ver->text = "Ver " + Facts::Version();
  if (musicBtn) showBtn(musicBtn, AudioMgr::I().IsMusicOn());
  if (soundBtn) showBtn(soundBtn, AudioMgr::I().IsSoundOn());
  if (shockBtn) showBtn(shockBtn, VibrationController::I().IsShockdOn);
  if (contactBtn && ServiceSettings::Text("feedbackAddress").empty()) {
    // A mail with nowhere to go: the help button takes the row alone.
    contactBtn->SetActive(false);
    if (helpBtn) helpBtn->SetLocalPosition({0, helpBtn->localPosition().y});
  }
  // The rest builds the language list. A template that has pScroll must also have pCell, pContent
  // and btnExpand, which are used below without a test.
  if (!pScroll) return;
  // The cell in the template serves only as the pattern for the clones, so it is hidden and each
  // clone is switched on.
  pCell->node().SetActive(false);
  LanguageManager& languages = LanguageManager::Instance();
  int position = 0;
  for (const auto& [key, cfg] : languages.Cfgs()) {
    MButton& cell = CloneOf(pCell, *pContent);
    cell.node().SetActive(true);
    cell.node().name = key;
    cell.param = key;
    // The position places the list in _placeList, while param carries the language key that a
    // click applies.
    cell.nTag = position;
    cell.node().At("Text").Require<Text>().text = cfg.describe;
    const bool current = key == languages.Language();
    cell.node().At("Toggle").SetActive(current);
    if (current) nSelectIndex = position;
    cell.onClick.Add(Owned(&InitSetting::ClickBtnItem));
    ++position;
  }
  // The list starts closed. Placing it has to wait for the loop above, which finds the index of
  // the current language.
  btnExpand->nTag = 0;
  _placeList();
  // With a single language there is nothing to expand.
  btnExpand->node().SetActive(position > 1);
}

void InitSetting::OnDisable() {
  DataCenter::User& user = *DB::User;
  // Each value is written only when it differs from the profile, so closing the settings untouched
  // sets nothing.
  if (user.BMusic() != AudioMgr::I().IsMusicOn()) user.SetBMusic(AudioMgr::I().IsMusicOn());
  if (user.BSound() != AudioMgr::I().IsSoundOn()) user.SetBSound(AudioMgr::I().IsSoundOn());
  const bool shock = VibrationController::I().IsShockdOn;
  if (user.BShock() != shock) user.SetBShock(shock);
}

void InitSetting::showBtn(const Ref<Node>& button, bool on) {
  button->At("On").SetActive(on);
  button->At("Off").SetActive(!on);
}

void InitSetting::ClickMusic(MButton&) {
  AudioMgr::I().SetMusicOn(!AudioMgr::I().IsMusicOn());
  // Drawn from what the manager reports after the change, not from the value asked for, so the
  // button matches the real state. The other two switches do the same.
  showBtn(musicBtn, AudioMgr::I().IsMusicOn());
}

void InitSetting::ClickSound(MButton&) {
  AudioMgr::I().SetSoundOn(!AudioMgr::I().IsSoundOn());
  showBtn(soundBtn, AudioMgr::I().IsSoundOn());
}

void InitSetting::ClickShock(MButton&) {
  VibrationController& vibration = VibrationController::I();
  vibration.SetShockOn(!vibration.IsShockdOn);
  showBtn(shockBtn, vibration.IsShockdOn);
}

void InitSetting::ClickBtnExpand(MButton& btn) {
  btn.nTag = 1 - btn.nTag;
  _placeList();
}

/// Open, the list shows every language; closed, only the window over the chosen one.
void InitSetting::_placeList() {
  const bool open = btnExpand->nTag == 1;
  pScroll->SetSize({pScroll->size().x, open ? kOpenHeight : kClosedHeight});
  btnExpand->node().At("Open").SetActive(open);
  btnExpand->node().At("Closed").SetActive(!open);
  // Closed, the content shifts by one closed window for each language before the chosen one:
  // position 2 gives 66 * 2 = 132. This brings the right cell into view only if the cells are 66
  // high.
  pContent->SetLocalPosition({0, open ? 0 : kClosedHeight * nSelectIndex});
}

void InitSetting::ClickBtnItem(MButton& btn) {
  Node& toggle = btn.node().At("Toggle");
  // A tap on the current language does nothing, and the list stays open.
  if (toggle.active()) return;
  // Clears the mark on every cell rather than remembering the old one. Find is tested because a
  // child of the content need not have a toggle.
  for (Node* cell : pContent->Children())
    if (Node* other = cell->Find("Toggle")) other->SetActive(false);
  toggle.SetActive(true);
  const std::string key = std::any_cast<std::string>(btn.param);
  LanguageManager::Instance().SetLanguage(key);
  DB::User->SetLanguageid(key);
  StorageMgr::SetString("LanguageIdentify", key);
  // The index must be stored before _placeList, which closes the list over the new choice.
  nSelectIndex = btn.nTag;
  btnExpand->nTag = 0;
  _placeList();
}

// The back key reaches every open dialog: this one's close button rests while another is above.
template <class T>
T& InitSetting::OpenAbove(const std::string& path) {
  if (closeBtn) closeBtn->SetInteractable(false);
  auto& above = SceneMgr::AddNode<T>(path);
  // The close button comes back only through this callback, so a caller that replaces
  // FunCloseCallback has to keep calling it.
  above.FunCloseCallback = Owned([this] {
    if (closeBtn) closeBtn->SetInteractable(true);
  });
  return above;
}

void InitSetting::ClickContact(MButton&) { Global::SendMail(); }

void InitSetting::ClickHelp(MButton&) { OpenAbove<DialogShow>("Prefab/HelpDialog"); }

void InitSetting::ClickBtnChooseImage(MButton&) {
  OpenAbove<DialogShow>("Prefab/ChooseImageDialog");
}

void InitSetting::ClickQuit(MButton&) {
  auto& quit = OpenAbove<QuitGameDialog>("Prefab/QuitGameDialog");
  quit.Show();
  // Copies the callback that OpenAbove has just set, so this must come after that call. Confirming
  // frees the close button first and then quits.
  quit.func_callback_sure = [unlock = quit.FunCloseCallback] {
    unlock();
    NativePlatform::Helper::Quit();
  };
}

// ClickBtnItem needs no entry, since OnStart attaches it to each cell in code.
REGISTER_COMPONENT(InitSetting, Component, musicBtn, soundBtn, shockBtn, btnExpand, closeBtn, ver,
                   pScroll, pContent, pCell, helpBtn, contactBtn, ClickMusic, ClickSound,
                   ClickShock, ClickBtnExpand, ClickHelp, ClickContact, ClickBtnChooseImage,
                   ClickQuit);
