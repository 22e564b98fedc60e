#pragma once

#include "framework/prelude.h"
#include "minigames/park/park_type.h"

class DialogShow;

/// The result of a mini-game: the score is paid as gold at once, an advert can double it, and
/// leaving runs the continuation, which changes the screen. It answers once.
class ParkGameResultControl final : public Component {
 public:
  void Init(int n_score, Action<> callback, bool b_victory);
  void Init(int n_score, AmusementParkType type, Action<> callback, bool b_victory);

 protected:
  void OnCreate() override;

 private:
  friend Reflection;

  void ClickResult(MButton& button);
  void ClickAdv(MButton& button);
  /// Ends the dialog; false when it has already answered.
  bool Leave();

  Ref<DialogShow> pDialog;
  Ref<Text> textui;
  Ref<Node> objVictory;
  Ref<Node> objFfailure;
  Ref<Node> adBtnObj;
  Ref<MButton> claimBtn;
  int _score = 0;
  Action<> _callback;
  bool bAnswered = false;
};
