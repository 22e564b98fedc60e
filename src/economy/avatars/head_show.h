#pragma once

#include <vector>

#include "economy/avatars/head_types.h"
#include "framework/prelude.h"

/// Draws a look: the player's own, kept up to date, or one handed to it. Each picture loads
/// through its AsyncLoadImage.
class HeadShow final : public Component {
 public:
  void UIGenderInit(int gender);
  void UIInit();
  void SetHeadImage(const std::vector<int>& infos);
  void SetHeadFrame(int id);
  void SetHeadBgImage(int id);
  void SetAvatar(const Avatar& avatar, bool b_show_name);
  void SetName(const std::string& name);

  /// One a part kind, in kind order.
  std::vector<Ref<Image>> headImages;
  Ref<Image> headFrameImage;
  Ref<Image> headBgImage;
  /// Stands in while there is no look.
  Ref<Node> defaultImage;
  /// The editor's preview, which the editor drives.
  bool isChangeDialog = false;
  Ref<Text> textName;
  bool isSelfUse = true;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  static void SetImageSprite(const std::string& key, const Ref<Image>& image);

  int onGender_ = 0, onInfos_ = 0, onFrame_ = 0;
};
