#pragma once

#include "flow/star_map/star_map_mgr.h"
#include "framework/prelude.h"

class DialogShow;

namespace engine {
class RecyclingList;
}

namespace StarMap {

/// One row of level cells. Each child is a cell whose button's tag is its 0-based level index.
class LevelSelectCellItem final : public Component {
 public:
  void InitData(int n_index, const StarMapCfg& cfg);
  /// Shows "Star1" to "Star3" up to `n_count`.
  static void SetStarCount(Node& tf_root, int n_count);
  /// The cells of a row: how many levels one row holds.
  int CellCount() const;

 protected:
  void OnCreate() override;

 private:
  friend Reflection;

  void ClickBtnGoLevel(MButton& button);

  Ref<Node> root;
};

/// The levels of one chapter, a row of cells at a time.
class LevelSelectScrollView final : public Component {
 public:
  void Show(const StarMapCfg& chapter);

 private:
  friend Reflection;

  Ref<RecyclingList> list;
  StarMapCfg cfg;
};

/// The level select of a chapter: a tap on a reached level replays it on the board.
class LevelSelectDialog final : public Component {
 public:
  void Init(const StarMapCfg& _cfg);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend Reflection;

  void SelectLevelGo(int n_level_index);

  Ref<DialogShow> pDialog;
  Ref<LevelSelectScrollView> pScroll;
  Ref<Text> textTile;
};

}  // namespace StarMap
