#pragma once

#include <string>
#include <vector>

#include "economy/avatars/head_types.h"
#include "framework/prelude.h"
#include "platform/random.h"

struct cfbt_HeadFrame;
struct cfbt_HeadInfo;

/// The player's look (a gender, one part of each kind and a frame), the parts and frames unlocked
/// beyond the table's open ones, and the looks of simulated rivals. The look lives in the profile;
/// widgets follow it through the three notifications.
class HeadMrg final {
 public:
  static constexpr int MAXUNITCOUNT = 5;

  /// Follows the profile when it is replaced, and answers when two copies must be compared.
  HeadMrg();

  int GetGender() const;
  /// A chosen gender (above 0) also resets the look to its defaults.
  void SetGender(int gender);
  /// The stored list itself.
  const std::vector<int>& GetHeadInfos() const;
  void SetHeadInfos(std::vector<int> infos);
  int GetHeadFrame() const;
  void SetHeadFrame(int id);
  /// The stored gender's default parts, in kind order; none for no gender.
  std::vector<int> GetDefaultHeadInfos() const;
  static std::vector<int> DefaultHeadInfos(int gender);
  int GetDefaultFrame() const { return 1; }

  const std::vector<int>& GetUnLockHeadInfos() const;
  const std::vector<int>& GetUnLockHeadFrames() const;
  bool IsUnLockHeadFrame(int id) const;
  /// `bSet` also makes a newly unlocked frame the current one, once the editor is unlocked.
  void SetUnLockHeadFrame(int id, bool unlock, bool bSet);
  void SetUnLockHeadInfo(int id, bool unlock);

  std::vector<const cfbt_HeadInfo*> GetHeadInfosDataByGender() const;
  static std::vector<const cfbt_HeadInfo*> GetHeadInfosDataByGender(int gender);
  static const std::vector<cfbt_HeadFrame>& GetHeadFramesData();
  static const cfbt_HeadInfo* GetHeadInfosDataById(int id);
  static const cfbt_HeadFrame* GetHeadFrameById(int id);

  // Picture keys; empty for an id that no row has.
  static std::string GetHeadInfoSpriteWithId(int id);
  static std::string GetHeadFrameSpriteWithId(int id);
  static std::string GetHeadBgSpriteWithHeadFrameId(int id);
  static std::string GetHeadImgPath(int gender, int type, const std::string& file);
  static std::string GetHeadFramePath(const std::string& file);

  /// After the profile was replaced: the subscription's frame, then every widget redrawn.
  void UpdateHead();
  /// A rival's look and name. Gender 0 draws one. Every draw comes from `random`, in a fixed
  /// order, so that one seed always gives one rival.
  Avatar GetRandomAvatar(int gender, platform::Random& random) const;

  Event<std::vector<int>> OnHeadInfoChange;
  Event<int> OnHeadFrameChange;
  Event<int> OnGenderChange;
};
