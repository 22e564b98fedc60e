#pragma once

#include <utility>
#include <vector>

#include "platform/random.h"

namespace linkboard {

using platform::Random;

/// Shuffles in place, from the back, one draw per element.
template <class T>
void Shuffle(std::vector<T>& list, Random& random) {
  for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
    std::swap(list[random.Range(0, i + 1)], list[i]);
  }
}

/// A random element; the list must not be empty.
template <class T>
const T& Pick(const std::vector<T>& list, Random& random) {
  return list[random.Range(0, static_cast<int>(list.size()))];
}

/// Takes out a random element and keeps the order of the rest.
template <class T>
T PopR(std::vector<T>& list, Random& random) {
  const int i = random.Range(0, static_cast<int>(list.size()));
  T taken = std::move(list[i]);
  list.erase(list.begin() + i);
  return taken;
}

/// Takes out a random element and moves the last one into its place.
template <class T>
T PopRFast(std::vector<T>& list, Random& random) {
  const int i = random.Range(0, static_cast<int>(list.size()));
  T taken = std::move(list[i]);
  if (i + 1 < static_cast<int>(list.size())) list[i] = std::move(list.back());
  list.pop_back();
  return taken;
}

}  // namespace linkboard
