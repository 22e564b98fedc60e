#pragma once

#include <vector>

#include "engine/draw/sprite.h"
#include "framework/prelude.h"

class DialogShow;
class TutorialsControl;

/// The profile panel: the look, name, id, progress and wallet, signing in and out, the avatar
/// editor, the leaderboard and the recovery of an older cloud copy.
class InitUserDetailInfoSet final : public Component {
 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  friend Reflection;

  void Update_UserData();
  void ClickSignIn(MButton& btn);
  void ClickSignOut(MButton& btn);
  void ClickCopyId(MButton& btn);
  void ClickSetName(MButton& btn);
  void OnChoiceHeadButtonClick(MButton& btn);
  void OnRankingButtonClick(MButton& btn);

  Ref<DialogShow> pDialog;
  Ref<Text> textName;
  Ref<Text> textUid;
  Ref<Text> textMaxLv;
  Ref<Text> textStar;
  Ref<Text> textGold;
  Ref<Text> textProp1;
  Ref<Text> textProp2;
  Ref<Text> textProp3;
  Ref<Text> textProp4;
  Ref<Node> bg;
  Ref<Node> btnSignIn;
  Ref<Node> btnSignOut;
  Ref<Node> btnHeadChoice;
  Ref<Node> btnRanking;
  Ref<Node> btnRecovery;
  Ref<Node> btnSetName;
  /// The lesson that shows a player whose looks have just opened where to change them.
  Ref<TutorialsControl> pTutorials;
  /// One a sign-in provider, by its number.
  std::vector<Sprite> spPlatform;
};

/// Opens the avatar editor, through the gender dialog while the player has no look.
void OpenAvatarEditor();
/// Opens the leaderboard, asking a nameless player for a name first.
void OpenRanking();
