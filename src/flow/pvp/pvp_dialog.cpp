/*
 * Acts out the search for a rival on the device: a routine counts seconds, and at a randomly
 * chosen count a random avatar is presented as the opponent. SetMatchState switches between the
 * idle and the searching look and sets bWaitConnect, which the routine checks before each further
 * second. A found rival leads through ConnectMatchOk to StartPVPGame, which closes the dialog and
 * loads the race. A ticket is taken in the callback of that load and not at the tap, so a search
 * that ends without a rival costs none.
 */
#include "flow/pvp/pvp_dialog.h"

#include "data/wallet/prop_id.h"
#include "data/wallet/prop_mng.h"
#include "economy/avatars/head_mrg.h"
#include "economy/avatars/head_show.h"
#include "engine/draw/text.h"
#include "engine/motion/routine.h"
#include "engine/scene/register.h"
#include "flow/pvp/pvp_game.h"
#include "framework/buttons/m_button.h"
#include "framework/dialogs/dialog_show.h"
#include "framework/global.h"
#include "framework/language/language_extend.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/tweens/tween_mgr.h"
#include "framework/util/m_math.h"
#include "services/adverts/placements.h"

namespace {

// The match text makes room on its left for the ticket or advert mark.
constexpr float kMarkedTextX = 33;
// The player's look steps aside for the rival's.
constexpr float kSelfMatchingX = -120;
// The search pretends to take this many whole seconds, both included.
constexpr int kFakeConnectFrom = 3;
constexpr int kFakeConnectTo = 9;
// The dots after the search text start over every this many seconds.
constexpr int kDotsCycle = 6;

int Tickets() { return Global::pProp->pvpticket(); }

}  // namespace

void PVPDialog::OnStart() {
  LoadBasicsInfo();
  Open();
}

// Only while it is the one dialog open: the help or a tip over it takes the back key itself.
void PVPDialog::OnUpdate(float) { BackTapsClose(buttonClose, 1); }

void PVPDialog::LoadBasicsInfo() {
  textTicketCount->text = std::to_string(Tickets());
  SetMatchState(false);
}

// While idle, exactly one mark shows: the ticket with at least one ticket left, the advert with
// none. While searching both are hidden and the text moves back to x = 0.
void PVPDialog::SetTicketStartButtonState(bool matching) {
  const int tickets = Tickets();
  imageTicket->SetActive(!matching && tickets > 0);
  imageAd->SetActive(!matching && tickets <= 0);
  const bool marked = imageTicket->active() || imageAd->active();
  Node& text = textMatch->node();
  text.SetLocalPosition({marked ? kMarkedTextX : 0, text.localPosition().y});
}

void PVPDialog::SetMatchState(bool matching) {
  buttonHelp->SetActive(!matching);
  textTicketCount->node().parent()->SetActive(!matching);
  textTimeConnect->node().SetActive(matching);
  // Clearing this flag ends a running search at its next check, as CheckConnectMatch returns it.
  bWaitConnect = matching;
  buttonMatch->SetInteractable(!matching);
  LanguageExtend::SetLKey(textMatch, matching ? "Language191" : "Language190");
  SetTicketStartButtonState(matching);
  headShowFighter->node().parent()->SetActive(matching);
  Node& self = *headShowSelf;
  self.SetLocalPosition({matching ? kSelfMatchingX : 0, self.localPosition().y});
}

void PVPDialog::ClickMatch(MButton&) {
  if (Tickets() > 0) {
    SetMatchState(true);
    StartRoutine(ConnectMatching());
    return;
  }
  // Off until the advert answers, so a second tap cannot ask for another one. Only "succ" starts
  // the search; other answers give the button back, and "fail" also explains itself with a tip.
  buttonMatch->SetInteractable(false);
  Global::ShowRewardedVideo(Owned([this](const std::string& answer) {
                              if (answer != "succ") {
                                buttonMatch->SetInteractable(true);
                                if (answer == "fail") Global::CreateTipDialog("Language68");
                                return;
                              }
                              SetMatchState(true);
                              StartRoutine(ConnectMatching());
                            }),
                            REWARD_PLACE::AdBattleStart);
}

void PVPDialog::ClickHelp(MButton&) { SceneMgr::AddNode<DialogShow>("Prefab/PVPHelpDialog"); }

void PVPDialog::_close(MButton& btn) {
  btn.SetInteractable(false);
  Close();
}

Routine PVPDialog::ConnectMatching() {
  int connectTime = 0;
  // The upper bound is excluded, hence the + 1: the result is 3 to 9. With the default timeout of
  // 15 a rival is therefore found before the search gives up.
  const int fakeConnectTime = MMath::Random(kFakeConnectFrom, kFakeConnectTo + 1);
  LanguageExtend::SetLKey(textTimeConnect, "Language195");
  while (CheckConnectMatch()) {
    // Second 0 writes the plain text, seconds 1 to 5 add one dot each, and second 6 writes the
    // plain text again.
    if (connectTime % kDotsCycle == 0) {
      LanguageExtend::SetLKey(textMatch, "Language191");
    } else {
      textMatch->text += ".";
    }
    co_await RealSeconds(1);
    ++connectTime;
    LanguageExtend::SetLKey(textTimeConnect, "Language196", {connectTime});
    // Tested before the rival's moment, so if both fall on the same second the search gives up.
    if (connectTime >= connectTimeout) {
      Global::CreateTipDialog("Language194", false, Owned([this](bool) { SetMatchState(false); }));
      co_return;
    }
    if (connectTime >= fakeConnectTime) {
      ConnectMatchOk();
      co_return;
    }
  }
}

// Has a side effect besides its answer: when the network is gone it opens a tip, and answering
// that tip returns the dialog to idle. Until then the searching look stays, though the routine has
// already ended.
bool PVPDialog::CheckConnectMatch() {
  if (Global::CheckNetworkState() == -1) {
    Global::CreateTipDialog("Language193", false, Owned([this](bool) { SetMatchState(false); }));
    return false;
  }
  return bWaitConnect;
}

void PVPDialog::ConnectMatchOk() {
  // From here on the race is settled, so the close button goes away for the second in which the
  // rival is shown.
  buttonClose->node().SetActive(false);
  avatarFighter = Global::pHeadMrg->GetRandomAvatar(0, MMath::Source());
  headShowFighter->SetAvatar(avatarFighter, true);
  textTimeConnect->node().SetActive(false);
  buttonMatch->node().SetActive(false);
  textMatchOK->SetActive(true);
  TweenMgr::DelayCall(1, Owned(&PVPDialog::StartPVPGame));
}

void PVPDialog::StartPVPGame() {
  // The rest goes on after the dialog has gone, so it holds only values.
  Close([avatar = avatarFighter] {
    // Set before the load, because the race screen reads it in its OnCreate as the start type for
    // analytics. The ticket is still unspent here, so a player's last one counts as "Tickets" too.
    SceneMgr::SetData(Tickets() > 0 ? "Tickets" : "Ads");
    SceneMgr::LoadScene("PVPGameScene", "MainScene", [avatar] {
      if (Tickets() > 0) Global::pProp->Modify(PropID::PVPTicket, -1, true, "");
      if (auto* race = SceneMgr::objCurScene->Get<GameScene::PVPGame>())
        race->fighterAvatar->SetAvatar(avatar, true);
    });
  });
}

REGISTER_COMPONENT(PVPDialog, DialogBase, textMatch, imageTicket, imageAd, textMatchOK, buttonMatch,
                   textTimeConnect, textTicketCount, buttonClose, buttonHelp, headShowSelf,
                   headShowFighter, connectTimeout, ClickMatch, ClickHelp, _close);
