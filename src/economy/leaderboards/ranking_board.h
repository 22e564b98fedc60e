#pragma once

#include <vector>

#include "economy/leaderboards/ranking_mgr.h"
#include "engine/draw/sprite.h"
#include "framework/prelude.h"

namespace engine {
class RecyclingList;
}

namespace Ranking {

/// One row of a board. A name of any length or script stays inside its plate.
class RankingCellItem final : public Component {
 public:
  void InitData(int n_ranking, const std::string& name, int score);

 private:
  friend Reflection;

  /// Three for the first places, then one for the rest.
  std::vector<Sprite> spBg;
  std::vector<Sprite> spIco;
  Ref<Image> imgBg;
  Ref<Image> imgRank;
  Ref<Text> textRank;
  Ref<Text> textName;
  Ref<Text> textScore;
  int _nRanking = -1;
};

/// The list of a board's first hundred rows, filled a moment after it is asked.
class RankingScrollView final : public Component {
 public:
  void RefreshItems();

 protected:
  void OnDisable() override;

 private:
  friend Reflection;

  Ref<RecyclingList> list;
  Tween pending;
};

/// A board: the rivals and the player, sorted, with the player's own row pinned below the list.
class RankingBase : public Component {
 public:
  /// Builds and shows the board; returns the player's 0-based place.
  int InitBase();

 protected:
  virtual void UpdateScore(std::vector<int>& ltScore);
  virtual Manager& GetManager() = 0;
  virtual std::vector<int> GetLocalData() = 0;
  virtual void SetLocalData(const std::vector<int>& scores) = 0;
  virtual int GetScore() = 0;
  virtual bool IsUpdateData() = 0;
  /// One growth step of every rival.
  void _UpdateScore(std::vector<int>& ltScore, bool b_save);

 private:
  friend Reflection;

  Ref<RankingScrollView> pScroll;
  Ref<RankingCellItem> pUserItem;
};

/// All the stars the player has won; it grows once a day.
class RankingStarControl final : public RankingBase {
 protected:
  Manager& GetManager() override { return RankingMgr::I().mgrStar; }
  std::vector<int> GetLocalData() override;
  void SetLocalData(const std::vector<int>& scores) override;
  int GetScore() override;
  bool IsUpdateData() override;
};

/// This week's stars; it grows at its first showing of a day, catching up the days missed.
class RankingWeekControl final : public RankingBase {
 protected:
  void UpdateScore(std::vector<int>& ltScore) override;
  Manager& GetManager() override { return RankingMgr::I().mgrWeek; }
  std::vector<int> GetLocalData() override;
  void SetLocalData(const std::vector<int>& scores) override;
  int GetScore() override;
  bool IsUpdateData() override;
};

}  // namespace Ranking
