#pragma once

#include <algorithm>
#include <vector>

namespace minigames {

/// What a tap did to a selection.
enum class PickResult {
  Ignored,    ///< the item was already selected
  Joined,     ///< the item joined the selection, which is not yet full
  Full,       ///< the item joined and the selection is full: the caller takes it
  Restarted,  ///< the item did not match and now stands alone
};

/// The tap rule that the tap games share: an item that matches the first selected one joins the
/// selection, any other starts a new one by itself. `T` is whatever names an item (an index, a
/// handle).
template <class T>
class PickSelection final {
 public:
  /// `matches(first, item)` tells whether `item` may join a selection that begins with `first`.
  template <class Matches>
  PickResult Tap(const T& item, int full_at, Matches&& matches) {
    if (!items_.empty() && matches(items_.front(), item)) {
      if (Contains(item)) return PickResult::Ignored;
      items_.push_back(item);
      return static_cast<int>(items_.size()) >= full_at ? PickResult::Full : PickResult::Joined;
    }
    items_.assign(1, item);
    return PickResult::Restarted;
  }

  /// The first `count` items; the selection is emptied.
  std::vector<T> Take(int count) {
    std::vector<T> taken(items_.begin(), items_.begin() + std::min<size_t>(count, items_.size()));
    items_.clear();
    return taken;
  }

  /// Drops an item that can no longer be chosen, such as one being removed.
  void Remove(const T& item) { std::erase(items_, item); }
  void Clear() { items_.clear(); }
  bool Contains(const T& item) const {
    return std::find(items_.begin(), items_.end(), item) != items_.end();
  }
  const std::vector<T>& Items() const { return items_; }
  bool Empty() const { return items_.empty(); }

 private:
  std::vector<T> items_;
};

}  // namespace minigames
