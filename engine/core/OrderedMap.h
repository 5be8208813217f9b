/*
 * Stores key and value pairs in one vector, so iteration follows insertion and removal closes the
 * gap without reordering. The lookups all go through the const Find, and the probe may be of
 * another type than the key if the two compare with `==`. Pointers and references to values last
 * only until an entry is added or removed.
 */
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

namespace Engine {

/// A small dictionary that keeps insertion order. Keys need only `==`; a lookup is a linear search.
template <class Key, class Mapped>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Mapped>;

  OrderedMap() = default;
  // Duplicate keys are kept as given; Find then sees only the first.
  OrderedMap(std::initializer_list<Entry> entries) : _entries(entries) {}

  template <class Probe>
  const Mapped* Find(const Probe& key) const {
    for (const Entry& entry : _entries) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  template <class Probe>
  Mapped* Find(const Probe& key) {
    return const_cast<Mapped*>(std::as_const(*this).Find(key));
  }
  template <class Probe>
  bool Contains(const Probe& key) const {
    return Find(key) != nullptr;
  }
  template <class Probe>
  Mapped GetOr(const Probe& key, Mapped fallback = {}) const {
    const Mapped* found = Find(key);
    return found ? *found : fallback;
  }

  /// Appends a default value when the key is new.
  Mapped& operator[](const Key& key) {
    Mapped* found = Find(key);
    return found ? *found : _entries.emplace_back(key, Mapped{}).second;
  }

  template <class Probe>
  bool Remove(const Probe& key) {
    for (auto entry = begin(); entry != end(); ++entry) {
      if (!(entry->first == key)) continue;
      // Erasing invalidates the iterator, so the loop must end here.
      _entries.erase(entry);
      return true;
    }
    return false;
  }
  template <class Predicate>
  void RemoveIf(Predicate predicate) {
    std::erase_if(_entries, predicate);
  }

  void clear() { _entries.clear(); }
  bool empty() const { return _entries.empty(); }
  size_t size() const { return _entries.size(); }
  auto begin() { return _entries.begin(); }
  auto end() { return _entries.end(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }
  // Order counts: the same entries inserted in another sequence compare unequal.
  bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

 private:
  std::vector<Entry> _entries;
};

}  // namespace Engine
