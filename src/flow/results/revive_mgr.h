#pragma once

/// The daily allowance of revives by advert. The count and its day live in the profile.
class ReviveMgr final {
 public:
  /// Whether an advert revive is allowed now; the first check of a new day resets the count.
  bool JudgeAd();
  /// Counts one advert revive.
  void Use();
  /// The advert revives left today; meaningless when they are unlimited.
  int Left() const;

 private:
  static bool _satisfyDay();
};
