#pragma once

#include "economy/avatars/head_types.h"
#include "framework/dialogs/dialog_base.h"

class HeadShow;
namespace engine {
class Routine;
}

/// The way into a race: a ticket or a watched advert pays for it, a short search finds a rival,
/// and the race screen loads with that rival's look.
class PVPDialog final : public DialogBase {
 public:
  void LoadBasicsInfo();
  void SetTicketStartButtonState(bool matching);
  void SetMatchState(bool matching);
  void ClickMatch(MButton& btn);
  void ClickHelp(MButton& btn);
  void _close(MButton& btn);
  bool CheckConnectMatch();
  void ConnectMatchOk();
  void StartPVPGame();

  /// Seconds after which the search gives up.
  float connectTimeout = 15;

 protected:
  void OnStart() override;
  void OnUpdate(float deltaTime) override;

 private:
  friend Reflection;

  Routine ConnectMatching();

  Ref<Text> textMatch;
  Ref<Node> imageTicket;
  Ref<Node> imageAd;
  Ref<Node> textMatchOK;
  Ref<MButton> buttonMatch;
  Ref<Text> textTimeConnect;
  Ref<Text> textTicketCount;
  Ref<MButton> buttonClose;
  Ref<Node> buttonHelp;
  Ref<Node> headShowSelf;
  Ref<HeadShow> headShowFighter;
  bool bWaitConnect = false;
  Avatar avatarFighter;
};
