/*
 * Picks bounties from three catalogues, remembers which were handed out, and prices them by level
 * and difficulty. GetRandomBounty reads the remembered indexes, and the index and flag of its
 * Choice are what AddCompetedBountesIndex needs to record the pick. Those index lists are all that
 * is saved.
 */
#include "game/economy/bounty/Bounty.h"

#include "engine/content/ContentCheck.h"
#include "engine/content/Reader.h"

namespace Trevanik::Kestrum::Bounty {
namespace {

template <class T>
T& Select(BountyDifficulty difficulty, T& easy, T& normal, T& hard) {
  return difficulty == BountyDifficulty::Easy ? easy : difficulty == BountyDifficulty::Normal ? normal : hard;
}

}  // namespace

std::vector<int>& BountyDataListHolder::BountyDataListSaveData::Of(BountyDifficulty difficulty) {
  return Select(difficulty, completedEasyBountiesIndexes, completedNormalBountiesIndexes, completedHardBountiesIndexes);
}

void BountyDataListHolder::AddCompetedBountesIndex(BountyDifficulty difficulty, int index, bool isAllListCompleted) {
  std::vector<int>& handedOut = _lists.Of(difficulty);
  // The flag marks the start of a new round, in which only the index added below counts as handed
  // out.
  if (isAllListCompleted) handedOut.clear();
  handedOut.push_back(index);
}

SavedState BountyDataListHolder::CaptureState() { return _lists; }

void BountyDataListHolder::RestoreState(const Value& state) {
  if (!state.IsNone()) _lists = FromValue<BountyDataListSaveData>(state);
}

const std::vector<BountyDataSO*>& BountyDataContainerSO::Catalogue(BountyDifficulty difficulty) const {
  return Select(difficulty, _easyBountyDataSOs, _normalBountyDataSOs, _hardBountyDataSOs);
}

// With four entries and 2 handed out first, the next picks are 0, 1 and 3. The fifth finds none
// left and is random, with the flag set. The catalogue must not be empty, which Validate demands.
BountyDataContainerSO::Choice BountyDataContainerSO::GetRandomBounty(BountyDifficulty difficulty,
                                                                     const std::vector<int>& handedOut) const {
  const int count = Count(Catalogue(difficulty));
  // An empty list skips the search, so the very first pick is random and not entry 0.
  for (int index = 0; index < count && !handedOut.empty(); ++index) {
    if (!Contains(handedOut, index)) return {index, false};
  }
  return {Random::Range(0, count), !handedOut.empty()};
}

BountyDataSO* BountyDataContainerSO::GetBountByIndex(BountyDifficulty difficulty, int index) const {
  return IsIndexOf(Catalogue(difficulty), index) ? Catalogue(difficulty)[index] : nullptr;
}

void BountyDataContainerSO::Validate(ContentCheck& check) const {
  check.Require(!_easyBountyDataSOs.empty() && !_normalBountyDataSOs.empty() && !_hardBountyDataSOs.empty(),
                "_easyBountyDataSOs", "at least one bounty of each difficulty");
}

PricingData BountyPricesOnLevel::GetPricingDataByDifficulty(BountyDifficulty difficulty) const {
  return bountyDifficultyWithPrices.GetOr(difficulty, LatestBountyDifficulty());
}

// The first row whose maxLevel reaches the level wins, so rows must stand in rising order. With
// rows up to 5 and 10, level 5 uses the first, 6 the second, and 11 falls through to the end.
PricingData BountyPricesOnLevelSO::GetPricingDataByLevelDifficulty(int level, BountyDifficulty difficulty) const {
  for (const BountyPricesOnLevel& prices : _bountyPricesOnLevels) {
    if (prices.maxLevel >= level) return prices.GetPricingDataByDifficulty(difficulty);
  }
  return _bountyPricesOnLevels.back().LatestBountyDifficulty();
}

void BountyPricesOnLevelSO::Validate(ContentCheck& check) const {
  // A row without rewards has no last entry for LatestBountyDifficulty to step back to.
  const auto isEmpty = [](const BountyPricesOnLevel& prices) { return prices.bountyDifficultyWithPrices.empty(); };
  check.Require(!_bountyPricesOnLevels.empty() &&
                    std::none_of(_bountyPricesOnLevels.begin(), _bountyPricesOnLevels.end(), isEmpty),
                "_bountyPricesOnLevels", "at least one row, each with a reward");
}

}  // namespace Trevanik::Kestrum::Bounty
