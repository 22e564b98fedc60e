/*
 * Stacks two tip dialogs and checks that taps reach the upper one alone and that an answer arrives
 * after its dialog has closed.
 */
#include "framework/global.h"
#include "support/game_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

using TipDialogs = GameTest;

TEST_F(TipDialogs, AnswerOnceAfterClosingAndBlockWhatIsUnderThem) {
  Boot();
  std::vector<bool> answers;
  const auto record = [&](bool yes) { answers.push_back(yes); };
  Global::CreateTipDialog("SaveFailed", true, record);
  Global::CreateTipDialog("Not a key", false, record);
  EXPECT_ANY_THROW(Tap("Yes")) << "it takes no taps while it opens";
  Wait(0.3);
  // A key without a text is shown as it stands.
  EXPECT_EQ(TextAt("Message"), "Not a key");
  EXPECT_ANY_THROW(Tap("No")) << "the lower dialog is covered";

  Tap("Yes");
  // The first tap already started the closing, so a second cannot answer twice.
  EXPECT_ANY_THROW(Tap("Yes"));
  EXPECT_THAT(answers, IsEmpty());
  Wait(0.3);
  Tap("No");
  Wait(0.3);
  EXPECT_THAT(answers, ElementsAre(true, false));
  EXPECT_THAT(Dialogs(), IsEmpty());
}
