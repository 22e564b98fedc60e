#pragma once

#include "engine/draw/sprite.h"
#include "framework/prelude.h"

/// A tab that shows whether it is the chosen one. Each part of its look is optional.
class SortButton final : public Component {
 public:
  void UpdateUIWithSelect(bool selected);

  int showType = 0;
  Ref<Node> bgImageObj;
  Ref<Text> titleText;
  Color selectColor;
  Color normalColor;
  Ref<Image> selectChangeImage;
  Sprite selectSprite;
  Sprite normalSprite;
};

/// A part-kind tab, whose icon may follow the gender.
class HeadInfoSortButton final : public Component {
 public:
  void UpdateUIWithSelect(bool selected);

  int showType = 0;
  Ref<Image> bgImage;
  Sprite selectBgSprite;
  Sprite normalBgSprite;
  Ref<Image> iconImage;
  Sprite normalIconSprite;
  Sprite selectIconprite;
  bool changeByGender = false;
  Sprite normalManIconSprite;
  Sprite selectManIconSprite;

 protected:
  void OnStart() override;

 private:
  Sprite normal_, select_;
};
