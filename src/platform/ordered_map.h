/*
 * Keeps key and value pairs in one vector, so walking follows insertion order and a lookup
 * compares keys from the front. Both forms of Find, and the methods built on them, accept whatever
 * type compares with K, which spares building a key.
 */
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

namespace platform {

/// A small map that is walked in insertion order. Lookups are linear.
template <class K, class V>
class OrderedMap {
 public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<K, V>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) : entries_(entries) {}

  template <class Key>
  const V* Find(const Key& key) const {
    for (const auto& entry : entries_)
      if (entry.first == key) return &entry.second;
    return nullptr;
  }
  template <class Key>
  V* Find(const Key& key) {
    // Casting const away is sound because this overload is chosen only for a map that is not const
    // itself.
    return const_cast<V*>(std::as_const(*this).Find(key));
  }
  V& operator[](const K& key) {
    V* found = Find(key);
    // The reference points into the vector, so a later insertion or erasure may leave it dangling.
    return found ? *found : Append(key, V());
  }
  /// For a key that is known to be new.
  V& Append(K key, V value) {
    return entries_.emplace_back(std::move(key), std::move(value)).second;
  }
  template <class Key>
  bool contains(const Key& key) const {
    return Find(key) != nullptr;
  }
  template <class Key>
  bool erase(const Key& key) {
    return std::erase_if(entries_, [&](const value_type& entry) { return entry.first == key; }) > 0;
  }

  void clear() { entries_.clear(); }
  bool empty() const { return entries_.empty(); }
  size_t size() const { return entries_.size(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  // Order counts: the same pairs inserted in another order compare unequal.
  bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

 private:
  std::vector<value_type> entries_;
};

}  // namespace platform
