#pragma once

#include "flow/star_map/star_map_mgr.h"
#include "framework/prelude.h"

class LinearTriggerOne;

namespace engine {
class ScrollView;
}

/// The chapter map: one button per chapter, the arrow on the newest one. Entered with "Switch"
/// after a chapter is completed, it opens the next chapter and goes on into its first level.
class StarMapScene final : public Component {
 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate(float deltaTime) override;
  void OnDestroy() override;

 private:
  friend Reflection;

  /// Sets up every chapter button for the newest level number; returns the newest reached one.
  int _InitMaps(Node& tfMaps, int n_max_lv);
  void _InitButtonCfg(MButton& btn, const StarMapCfg& cfg, int n_max_lv,
                      LinearTriggerOne* triggerOne);
  void _SetBtnData(MButton& btn, const StarMapCfg& cfg, bool interactable);
  void SetArrow(Node& root);
  /// The content position that centres `root` on the screen.
  Vec2 GetScrollLocal(Node& root) const;
  MButton* GetMapBtn(Node& tfMaps, int index) const;
  void ClickLevelSelect(const StarMapCfg& cfg);
  void _SwitchChapter(MButton& btn, const StarMapCfg& cfg);
  void _GoLevel();
  void _close(MButton& button);

  Ref<ScrollView> pScroll;
  Ref<Text> textLv;
  Ref<Text> textStar;
  Ref<MButton> closeBtn;
  Ref<Node> tfRoot;
  Ref<Node> tfArrow;
  bool isCanEsc = false;
};
