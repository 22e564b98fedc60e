#pragma once

#include "framework/prelude.h"

/// The menu's button of the other game; it shows while that game's link is set and the player is
/// far enough in.
class InitSetOtherGame final : public Component {
 public:
  void Refresh();

 private:
  friend Reflection;

  void ClickShowDialog(MButton& btn);
};

/// The install button of the other game's dialog.
class OtherGameOpenButton final : public Component {
 protected:
  void OnStart() override;
};

/// The settings' legal links; a link that is not set is not offered.
class InitUrlProvision final : public Component {
 protected:
  void OnStart() override;

 private:
  friend Reflection;

  void ClickUrlTermsOfUse(MButton& btn);
  void ClickUrlPrivacyPolicy(MButton& btn);

  Ref<Node> btnTerms;
  Ref<Node> btnPrivacy;
};
