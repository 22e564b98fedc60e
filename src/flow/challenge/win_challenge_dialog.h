#pragma once

#include "flow/results/win_dialog_base.h"

namespace GameResult {

/// The win of a challenge or hell level: it raises the map's progress and stars, and its one way
/// on leads back to the map with the next level chosen.
class WinChallengeDialog final : public WinDialogBase {
 protected:
  void OnStart() override;
  void InitBtn() override;
  void ClickBtnNextLevel(MButton& btn) override;

 private:
  void ShowBtn();
  void _goChallenge();
};

}  // namespace GameResult
