/*
 * Gathers operations that many screens share: opening a tip dialog, flying prop icons to a
 * counter, sizing board cells, and reporting the login provider and the network state. Most read a
 * service or storage when called; what they change in the hub itself is nRemoveAdPeddle. AniFlyer
 * depends on FlyerSharesOf to split an amount, and it needs SceneMgr::tfTopRoot and pProp to be
 * set before the first icon flies.
 */
#include "framework/global.h"

#include <fmt/format.h>

#include "data/config/const_tables.h"
#include "data/db.h"
#include "data/models/account.h"
#include "data/storage.h"
#include "data/wallet/prop_mng.h"
#include "framework/dialogs/tip_dialog.h"
#include "framework/global_mail.h"
#include "framework/language/language_extend.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/tweens/tween_mgr.h"
#include "framework/util/m_math.h"
#include "platform/desktop.h"
#include "platform/device.h"
#include "platform/settings.h"

namespace Global {

TipDialog& CreateTipDialog(const std::string& msg, bool isTwoBtn, Action<bool> cBack) {
  auto& dialog = SceneMgr::AddNode<TipDialog>("Prefab/TipDialog");
  dialog.Show(LanguageExtend::TextOrKey(msg), isTwoBtn, std::move(cBack));
  return dialog;
}

// The division rounds down, so num * one can fall short of tNum: 57 gold gives 5 icons of 11,
// which is 55. 5 gold still gives one icon of 5 through the lower clamp, and 250 gives 10 of 25.
// For other props tNum may be 0, hence the check before dividing.
FlyerShares FlyerSharesOf(PropID type, int tNum) {
  const int num = type == PropID::Money ? std::clamp(tNum / 10, 1, 10) : tNum;
  return {num, num != 0 ? tNum / num : 0};
}

void AniFlyer(AnyNode target, Vec2 pos, PropID type, int iNum, int tNum, Action<> cback) {
  Node& top = *SceneMgr::tfTopRoot;
  const Vec2 p1 = top.ToLocal(pos);
  const Vec2 p3 = top.ToLocal(target->worldPosition());
  // The curve's middle point lies halfway across but already at the target's height.
  const Vec2 p2(p1.x + (p3.x - p1.x) * 0.5f, p3.y);
  const FlyerShares shares = FlyerSharesOf(type, tNum);
  // The shown count climbs from iNum as each icon lands, and shows the real count after the last.
  struct Count {
    int shown, left;
  };
  // Shared, because the landing callback may be copied while every landing must count down the
  // same state.
  const auto count = std::make_shared<Count>(Count{iNum, shares.num});
  const Sprite icon = Sprite::Load(fmt::format("UI/NeedLoading/prop_{}", static_cast<int>(type)));
  TweenMgr::BezierFlyerH(icon, 0.6f, p1, p2, p3, shares.num, {-100, 100}, 1, 0.02,
                         [count, type, one = shares.one, cback] {
                           pProp->ModifyShow(type, &count->shown, one);
                           if (--count->left > 0) return;
                           // Runs for the last icon only and corrects what rounding left out: from
                           // 100, five icons of 11 reach 155 although 57 were given. cback follows
                           // it.
                           pProp->ModifyShow(type);
                           cback();
                         });
}

// row divides the width and col the height, so neither may be 0. A 500 by 400 area with row 6 and
// col 4 gives min(83, 100) = 83, unless sizeSlotMax is smaller.
int GetShapeSize(const Rect& rect, int row, int col) {
  return std::min({cf_const::sizeSlotMax, static_cast<int>(std::floor(rect.width() / row)),
                   static_cast<int>(std::floor(rect.height() / col))});
}

int GetPlatformID() {
  const std::string platform = Storage::LoginPlatform();
  if (platform == "facebook") return 0;
  if (platform == "google") return 1;
  if (platform == "apple") return 2;
  return -1;
}

int CheckNetworkState() { return Device::Get().IsOnline() ? 0 : -1; }

// A snapshot: a later rise of the stored maximum level does not move the number until this is
// called again.
void SetRemoveAdPeddleNum() { nRemoveAdPeddle = Storage::MaxLevel() + MMath::Random(3, 6); }

void SendMail() {
  Device& device = Device::Get();
  // The try also covers the account and the opening of the link, so a standard exception from them
  // ends as a warning and not in the caller.
  try {
    const std::string& address = device.settings().Text("feedbackAddress");
    if (address.empty()) return;
    device.desktop().OpenLink(FeedbackLink(address, DB::Account->Userid()));
  } catch (const std::exception& error) {
    // A build without the address sends nothing.
    Log::Warning(fmt::format("No feedback mail: {}", error.what()));
  }
}

}  // namespace Global
