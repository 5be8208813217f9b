#pragma once

#include "game/Game.h"

namespace Trevanik::Kestrum::Shop {

/// Cards of one template under one parent. They are made when more are needed and hidden, never destroyed, when fewer.
template <class Card>
struct CardList {
  /// Exactly `count` shown cards, in order.
  std::vector<Handle<Card>> Show(int count) {
    while (Count(cards) < count) cards.push_back(&card.Instantiate<Card>(parent));
    for (int i = 0; i < Count(cards); ++i) cards[i]->object().SetActive(i < count);
    return {cards.begin(), cards.begin() + count};
  }

  AssetReference card;
  Handle<Transform> parent;
  std::vector<Handle<Card>> cards;

  RECORD(FIELDS(card, parent))
};

}  // namespace Trevanik::Kestrum::Shop
