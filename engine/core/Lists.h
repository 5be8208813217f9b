#pragma once

#include <iterator>

namespace Engine {

template <class List>
int Count(const List& list) {
  return static_cast<int>(std::size(list));
}

template <class List>
bool IsIndexOf(const List& list, int index) {
  return index >= 0 && index < Count(list);
}

/// -1 when the list does not hold the item.
template <class List, class Item>
int IndexOf(const List& list, const Item& item) {
  for (int i = 0; i < Count(list); ++i) {
    if (list[i] == item) return i;
  }
  return -1;
}

template <class List, class Item>
bool Contains(const List& list, const Item& item) {
  return IndexOf(list, item) >= 0;
}

/// Appends the item unless the list holds it; answers whether it did.
template <class List, class Item>
bool AddUnique(List& list, const Item& item) {
  if (Contains(list, item)) return false;
  list.push_back(item);
  return true;
}

template <class List, class Item>
bool RemoveFirst(List& list, const Item& item) {
  const int index = IndexOf(list, item);
  if (index >= 0) list.erase(list.begin() + index);
  return index >= 0;
}

}  // namespace Engine
