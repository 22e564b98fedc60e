#pragma once

#include "engine/draw/sprite.h"
#include "framework/prelude.h"

struct cfbt_Background;
namespace engine {
class RecyclingList;
}

namespace ThemeAndBg {

class ThemeAndBgDialog;

/// One background in the list: its thumbnail, and what unlocks it while it is not owned.
class BgItem final : public Component {
 public:
  void Init(const cfbt_Background& row);
  void Select(bool selected);

  Action<BgItem&> selectCallback;
  /// True while a dialog of the cell is open, so that the list keeps the back key from closing.
  Action<bool> stopEscape;
  Action<> jump;
  const cfbt_Background* cfg = nullptr;
  bool isOwn = false;

 protected:
  void OnCreate() override;

 private:
  friend Reflection;

  void show(const Sprite& sprite);
  void UpdateNewTag();
  void ClickItem(MButton& btn);
  void select();

  Ref<Node> lockObj;
  Ref<Node> selectedObj;
  Ref<Node> coinObj;
  Ref<Node> lvAndConObj;
  Ref<Node> adObj;
  Ref<Node> tagNewObj;
  Ref<Node> loadingObj;
  Ref<Node> vipObj;
  Ref<Text> lvTex;
  Ref<Text> coin1Tex;
  Ref<Text> coin2Tex;
  Ref<Image> icon;
};

/// The backgrounds of the seasons begun, owned first, two to a row.
class BgScroll final : public Component {
 protected:
  void OnStart() override;

 private:
  friend Reflection;

  Ref<ThemeAndBgDialog> dialog;
  Ref<RecyclingList> list;
  std::vector<const cfbt_Background*> cfgs;
  /// The row whose cell is marked.
  int selectedId = 0;
};

}  // namespace ThemeAndBg
