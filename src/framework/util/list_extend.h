#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "framework/util/m_math.h"

/// Small chores on lists. Each random operation makes one draw from `random` (SortR one per
/// element); taking from an empty list throws std::out_of_range.
namespace ListExtend {

/// Fisher-Yates from the back.
template <class T>
void SortR(std::vector<T>& self, platform::Random& random = MMath::Source()) {
  for (int i = static_cast<int>(self.size()) - 1; i >= 0; --i)
    std::swap(self[random.Range(0, i + 1)], self[i]);
}

template <class T>
const T& Random(const std::vector<T>& self, platform::Random& random = MMath::Source()) {
  return self.at(random.Range(0, static_cast<int>(self.size())));
}

/// Removes the element at `index`, -1 being the last, keeping the order of the rest.
template <class T>
T Pop(std::vector<T>& self, int index) {
  const size_t at = index == -1 ? self.size() - 1 : static_cast<size_t>(index);
  T taken = std::move(self.at(at));
  self.erase(self.begin() + static_cast<std::ptrdiff_t>(at));
  return taken;
}

template <class T>
T PopR(std::vector<T>& self, platform::Random& random = MMath::Source()) {
  return Pop(self, random.Range(0, static_cast<int>(self.size())));
}

/// Faster than PopR: the last element moves into the gap.
template <class T>
T PopRFast(std::vector<T>& self, platform::Random& random = MMath::Source()) {
  T& slot = self.at(random.Range(0, static_cast<int>(self.size())));
  T taken = std::move(slot);
  slot = std::move(self.back());
  self.pop_back();
  return taken;
}

/// The empty value of the type for an empty list.
template <class T>
T Last(const std::vector<T>& self) {
  return self.empty() ? T() : self.back();
}

/// An index in exact proportion to the weights; 0 when they add up to nothing.
inline int _weight(const std::vector<int>& self, platform::Random& random = MMath::Source()) {
  return MMath::RandomWeight(self, random);
}

/// Removes every element that `target` holds.
template <class T>
void _remove(std::vector<T>& self, const std::vector<T>& target) {
  std::erase_if(self, [&](const T& item) {
    return std::find(target.begin(), target.end(), item) != target.end();
  });
}

}  // namespace ListExtend
