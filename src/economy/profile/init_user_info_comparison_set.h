#pragma once

#include <vector>

#include "data/neighbours.h"
#include "engine/draw/sprite.h"
#include "framework/prelude.h"

class DialogShow;

/// Two copies of the profile side by side, the online one and this device's, of which the player
/// keeps one. Closing it chooses neither.
class InitUserInfoComparisonSet final : public Component {
 public:
  /// Opens the dialog over everything for the two sides.
  static void Open(const DataCenter::Neighbours::Sides& sides, Action<bool> choose,
                   Action<> dismissed);
  void Init(const DataCenter::User& online_user, const DataCenter::StarMap& online_starmap,
            const DataCenter::Backpack& online_backpack, const DataCenter::User& local_user,
            const DataCenter::StarMap& local_starmap, const DataCenter::Backpack& local_backpack);

  /// True for the online copy.
  Action<bool> callback;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  friend Reflection;

  void SetUserInfo(Node& card, const DataCenter::User& user, const DataCenter::StarMap& starMap,
                   const DataCenter::Backpack& backpack, bool online);
  void ClickBtnSel(MButton& btn);
  void ClickBtnSure(MButton& btn);

  Ref<DialogShow> pDialog;
  Ref<Node> tfOnline;
  Ref<Node> tfLocal;
  Ref<Node> tfOnlineSel;
  Ref<Node> tfLocalSel;
  Ref<MButton> btnSure;
  std::vector<Sprite> spPlatform;
  int nSelected = -1;
};
