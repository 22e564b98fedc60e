#include "framework/global.h"

#include "framework/dialogs/tip_dialog.h"
#include "framework/language/language_extend.h"
#include "framework/scenes/scene_mgr.h"
#include "platform/device.h"

namespace Global {

TipDialog& CreateTipDialog(const std::string& msg, bool isTwoBtn, Action<bool> cBack) {
  auto& dialog = SceneMgr::AddNode<TipDialog>("Prefab/TipDialog");
  dialog.Show(LanguageExtend::TextOrKey(msg), isTwoBtn, std::move(cBack));
  return dialog;
}

int CheckNetworkState() { return Device::Get().IsOnline() ? 0 : -1; }

}  // namespace Global
