/*
 * Keeps two numbers: nScore, the real score, and nProgress, the one on display. ModifyScore raises
 * nScore at once and UpdateScore(value, b_combo) raises nProgress later, so a caller makes both
 * calls with the same amount or levels them with UpdateScore(). Init must run first, as the bar
 * and the stars depend on nStarRatios.
 */
#include "board/hud/score_star_progress.h"

#include <algorithm>
#include <cmath>

#include "board/level_mgr/level_manager_base.h"
#include "board/save/record_level_mgr.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/scene/register.h"
#include "framework/global.h"
#include "framework/language/language_extend.h"
#include "framework/tweens/tween_mgr.h"

namespace {

constexpr const char* kComboScoreId = "ScoreStar_ComboScore_Show";

}  // namespace

void ScoreStarProgress::Init() {
  // The root's score: a later layer's row has a score of its own, which would move the stars
  // when that layer is resumed.
  const int s = Global::pLevel && Global::pLevel->pRootLv ? Global::pLevel->pRootLv->score : 0;
  // A level score of 101 gives 101, 151 and 202.
  nStarRatios = {s, static_cast<int>(std::floor(s * 1.5)), s * 2};
  const float width = imgProgress ? imgProgress->node().size().x : 0;
  for (size_t i = 0; i + 1 < nStarRatios.size(); ++i) {
    // The first two stars sit at their share of the bar, at half and three quarters for 100, 150
    // and 200; the third is not moved. A level score of 0 gives a share of 0.
    const float x = nStarRatios[2] > 0 ? width * nStarRatios[i] / nStarRatios[2] : 0;
    if (tfContent) {
      if (Node* background = tfContent->Find(fmt::format("ImgStarBg{}", i + 1))) {
        background->anchoredPosition.x = x + 20;
      }
    }
    if (i < tfStars.size()) tfStars[i]->anchoredPosition.x = x + 20.5f;
  }
  nScore = nProgress = Global::pRecordMgr ? Global::pRecordMgr->GetScore() : 0;
  UpdateScore(0, false);
}

int ScoreStarProgress::ModifyScore(int n_value) { return std::exchange(nScore, nScore + n_value); }

void ScoreStarProgress::UpdateScore(int value, bool b_combo) {
  nProgress += value;
  LanguageExtend::SetLBy(ttSocre, {nProgress});
  if (b_combo && ttComboScore) {
    Node& combo = ttComboScore->node();
    ttComboScore->text = fmt::format("+{}", value);
    combo.SetActive(true);
    Tween::KillId(kComboScoreId);
    // A popup cut short leaves its offset and scale midway, and the From tween ends where the node
    // stands now, so both are reset first.
    combo.anchoredPosition.y = 0;
    combo.scale = {1.6f, 1.6f};
    Tween::Sequence(combo)
        .SetId(kComboScoreId)
        .Append(Tween::Scale(combo, 1, 0.5))
        .Join(Tween::LocalMoveY(combo, -60, 0.5).From())
        .OnComplete([node = Ref<Node>(combo)] { node->SetActive(false); });
  }
  if (imgProgress) {
    imgProgress->fillAmount =
        nStarRatios[2] > 0 ? std::clamp(static_cast<float>(nProgress) / nStarRatios[2], 0.f, 1.f)
                           : 1.f;
  }
  for (size_t i = 0; i < tfStars.size() && i < nStarRatios.size(); ++i) {
    Node& star = *tfStars[i];
    // Only a star that was off pops, so repeated updates do not replay it; a lower score hides it
    // again.
    const bool reached = nProgress >= nStarRatios[i];
    if (!star.active() && reached) {
      star.SetActive(true);
      TweenMgr::ScaleMaxToMin(star, 1.2f, 1, 0.3);
    } else {
      star.SetActive(reached);
    }
  }
}

void ScoreStarProgress::UpdateScore() {
  nProgress = nScore;
  UpdateScore(0, false);
}

void ScoreStarProgress::SetScore(int n_value) {
  nScore = nProgress = n_value;
  UpdateScore(0, false);
}

int ScoreStarProgress::GetStarCount() const {
  // Counts against nScore, so bonuses still in flight already earn their star.
  return static_cast<int>(std::count_if(nStarRatios.begin(), nStarRatios.end(),
                                        [&](int ratio) { return nScore >= ratio; }));
}

REGISTER_COMPONENT(ScoreStarProgress, Component, imgProgress, tfContent, ttSocre, ttComboScore,
                   tfStars);
