#pragma once

#include <map>

#include "framework/dialogs/dialog_base.h"

namespace GameWoodBlock {

/// Six seconds to buy a revive with an advert. It answers `cback` once: true for a revive.
class ReviveWoodBlockDialog final : public DialogBase {
 public:
  void Show();
  Action<bool> cback;

 private:
  friend Reflection;

  void _open();
  void _end();
  void Answer(bool revive);
  void ClickAd(MButton& btn);

  Ref<Text> countDownTex;
  Ref<Image> bar;
  std::map<int, std::string> _audio{{5, "countdown5"},
                                    {4, "countdown4"},
                                    {3, "countdown3"},
                                    {2, "countdown2"},
                                    {1, "countdown1"}};
  Tween countdown;
  bool bAnswered = false;
};

}  // namespace GameWoodBlock
