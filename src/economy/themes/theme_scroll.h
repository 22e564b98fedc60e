#pragma once

#include "framework/prelude.h"

struct cfbt_Theme;
namespace engine {
class RecyclingList;
}

namespace ThemeAndBg {

/// One theme of the list, with its lock while it is not owned. A tap on it does nothing.
class ThemeItem final : public Component {
 public:
  void Init(const cfbt_Theme& row);

  const cfbt_Theme* cfg = nullptr;
  bool isOwn = false;

 private:
  friend Reflection;

  Ref<Node> selected;
  Ref<Node> Lock;
  Ref<Text> desc;
  Ref<Image> icon;
};

/// A row of two themes.
class ThemeItems final : public Component {
 public:
  Ref<ThemeItem> item1;
  Ref<ThemeItem> item2;
};

/// The list of tile themes, two to a row. It hides itself when it starts; no screen shows it.
class ThemeScroll final : public Component {
 public:
  /// Fills the list, once.
  void Show();

 protected:
  void OnStart() override { node().SetActive(false); }

 private:
  friend Reflection;

  Ref<RecyclingList> list;
  bool isShow = false;
};

}  // namespace ThemeAndBg
