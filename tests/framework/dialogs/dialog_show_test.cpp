/*
 * Opens dialogs over a button and checks how they block input, close, call back and follow the
 * language. The fixture puts the button Under on the current scene, and Open() hangs a dialog
 * below the main root and enters it in showingDialogs. The waits of 0.35 s let the entrance or
 * exit animation finish before the next check.
 */
#include "framework/dialogs/dialog_show.h"

#include "engine/draw/text.h"
#include "engine/scene/template.h"
#include "framework/buttons/m_button.h"
#include "framework/language/language_manager.h"
#include "framework/scenes/scene_mgr.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A dialog with a close button and a text by key, over a button on the screen.
constexpr const char* kDialog = R"({
  "use": "Kit/ClosableDialog", "title": "TipTitle", "panel": [600, 500],
  "DialogShow": {"tfRoot": "Root", "closeBtn": "Close"},
  "children": {"Message": {"use": "Kit/Ink", "key": "Ok", "size": [400, 100]}}
})";

class ShownDialogs : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Boot();
    SceneMgr::objCurScene->Adopt(
        BuildTemplate("Under", Json::Parse(R"({"use": "Kit/Button", "key": "Play"})")));
  }
  DialogShow& Open(const std::string& name) {
    Json json = Json::Parse(kDialog);
    Node& dialog = SceneMgr::tfMainRoot->Adopt(BuildTemplate(name, json));
    // The dialog is listed by hand here because it is built directly from a template; closing it
    // must take it off the list again.
    SceneMgr::showingDialogs.emplace_back(dialog);
    return dialog.Require<DialogShow>();
  }
};

TEST_F(ShownDialogs, ADialogBlocksWhatIsUnderItAndClosesByItsButton) {
  // This first tap must succeed, so that the later throw can be put down to the dialog's mask and
  // not to a missing button.
  Tap("Under");
  DialogShow& dialog = Open("Shop");
  int closed = 0;
  dialog.FunCloseCallback = [&] { ++closed; };
  Wait(0.35);
  EXPECT_ANY_THROW(Tap("Under")) << "the mask covers it";
  Tap("Shop/Root/Close");
  EXPECT_EQ(closed, 0) << "the callback waits for the exit";
  Wait(0.35);
  EXPECT_EQ(closed, 1);
  EXPECT_THAT(Dialogs(), IsEmpty());
  EXPECT_TRUE(SceneMgr::showingDialogs.empty());
  Tap("Under");
}

TEST_F(ShownDialogs, TheBackKeyClosesEveryOpenOne) {
  Open("Lower");
  Open("Upper");
  Wait(0.35);
  EXPECT_THAT(Dialogs(), ElementsAre("Lower", "Upper"));
  Back();
  Wait(0.35);
  EXPECT_THAT(Dialogs(), IsEmpty());
}

TEST_F(ShownDialogs, ClosingWithoutAnimationCallsBackFirst) {
  DialogShow& dialog = Open("Quick");
  std::vector<std::string> order;
  // The callback asks the dialog itself, so it must run while the dialog still exists. With
  // animation off, it is expected before IsClosing turns true.
  dialog.FunCloseCallback = [&] { order.push_back(dialog.IsClosing() ? "late" : "first"); };
  Wait(0.35);
  dialog.ClickCloseWith(*dialog.closeBtn, false);
  EXPECT_THAT(order, ElementsAre("first"));
}

TEST_F(ShownDialogs, ALanguageChangeRefillsTheOpenTexts) {
  Open("Tip");
  Wait(0.35);
  EXPECT_EQ(TextAt("Tip/Root/Message"), "OK");
  EXPECT_EQ(TextAt("Ribbon/Title"), "Notice");
  Language::LanguageManager::Instance().SetLanguage("ChineseSimplified");
  EXPECT_EQ(TextAt("Tip/Root/Message"), "好的");
  EXPECT_EQ(TextAt("Ribbon/Title"), "提示");
  // The text under the dialog is refilled too, not just those inside it.
  EXPECT_EQ(TextAt("Under/Label"), "开始");
}

}  // namespace
