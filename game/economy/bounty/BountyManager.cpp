/*
 * Runs the list of bounties on offer and the countdown that refills it. A claim removes a bounty,
 * and while the list is short the manager raises the starter event; the countdown then runs down
 * in LateUpdate and raises its done event, on which the manager adds a bounty and checks again.
 * Both keep their state in the save, which has to be restored before the start-up event, since
 * that begins a new hour if none is running. AddNewBounty leaves saving to its callers, which
 * raise the save event after their last change.
 */
#include "game/economy/bounty/BountyManager.h"

#include "engine/content/Reader.h"
#include "engine/core/SavedWait.h"
#include "platform/Device.h"

namespace Trevanik::Kestrum::Bounty {
namespace {

struct CountdownData {
  bool inProgress = false;
  float countDown = 0;
  // Whether the device was online at the save. RestoreState counts the time away only if it was.
  bool latestTimeGetSuccessfully = false;
  DateTime latestTimeInGame;

  RECORD(FIELDS(inProgress, countDown, latestTimeGetSuccessfully, latestTimeInGame))
};

struct BountySaveData {
  bool _isCompleted = false;
  PricingSaveData _pricingSaveData;
  // The bounty's content is not saved, only its place in the catalogue, which together with the
  // difficulty finds it again.
  int _bountyDataIndex = 0;
  BountyDifficulty _bountyDifficulty = BountyDifficulty::Easy;

  RECORD(FIELDS(_isCompleted, _pricingSaveData, _bountyDataIndex, _bountyDifficulty))
};

}  // namespace

std::string BountyCountdownManager::SecToTimeInDay(int seconds) {
  // Hours are not wrapped at a day. 3599 seconds give 00:59:59, and 3600 give 01:00:00.
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void BountyCountdownManager::OnEnable() { Listen(_newBountyCountdownStarter, &BountyCountdownManager::StartCountdown); }

void BountyCountdownManager::StartCountdown() {
  _countDown = totalCountDown;
  _inProgress = true;
}

void BountyCountdownManager::CancelCountdown() {
  _countDown = 0;
  _inProgress = false;
}

void BountyCountdownManager::LateUpdate() {
  if (!_inProgress) return;
  _countDown -= Time::Delta();
  if (_countDown > 0) return;
  // The countdown is reset before the event, because the manager may start the next hour while
  // handling it, and a reset afterwards would wipe that out.
  CancelCountdown();
  _onNewBountyCountdownDone->RaiseEvent();
}

SavedState BountyCountdownManager::CaptureState() {
  return CountdownData{_inProgress, static_cast<float>(_countDown), TheDevice().IsOnline(),
                       TheDevice().calendar.WaitNow(Platform::Zone::Local)};
}

void BountyCountdownManager::RestoreState(const Value& state) {
  if (state.IsNone()) return;
  const auto saved = FromValue<CountdownData>(state);
  // Written so that a damaged number (not a number included) gives 0.
  const TimeSpan left = TimeSpan::FromSeconds(std::max(0.0f, std::min(saved.countDown, totalCountDown)));
  // This stays as saved even when no time is left, so that the next LateUpdate ends the countdown
  // and the bounty is still handed out.
  _inProgress = saved.inProgress;
  _countDown = left.TotalSeconds();
  if (!saved.latestTimeGetSuccessfully) return;
  // What was left when it was saved is the longest that it can be now: a clock set back since then adds nothing. It
  // runs on game time from here, so it only needs to be brought back once.
  SavedWait end(SavedWait::Zone::Local, [this] { _onSave->RaiseEvent(); });
  // The end is the time of the save plus what was left then. Saved at 12:00 with 1800 seconds
  // left, it falls at 12:30, so loading at 12:10 leaves 1200.
  end.Load(saved.latestTimeInGame + left, left);
  _countDown = end.Left().TotalSeconds();
}

BountyDifficulty BountyManager::ChooseBountyDifficulty(float roll) {
  // An even roll gives Easy half of the time, Normal 35% and Hard 15%. The bounds belong to the
  // easier side: 0.5 is Easy and 0.85 is Normal.
  return roll <= 0.5f ? BountyDifficulty::Easy : roll <= 0.85f ? BountyDifficulty::Normal : BountyDifficulty::Hard;
}

void BountyManager::OnEnable() {
  Listen(_onBountyListRequested, &BountyManager::GetCurrentBountyList);
  Listen(_onOpenGameFirstTime, &BountyManager::InitialBountyCreator);
  Listen(_onAddNewBountyToList, &BountyManager::CreateBounty);
  Listen(_onBountyComplete, &BountyManager::CompleteBounty);
  Listen(_onBountyClaim, &BountyManager::RemoveBounty);
  Listen(_onNewBountyCountdownDone, &BountyManager::OnNewBountyCountdownDone);
  Listen(_onInitialLoadCommandExecuterFinished, &BountyManager::OnStartUpFinished);
}

void BountyManager::InitialBountyCreator() {
  for (int i = 0; i < kMaxBountyCount; ++i) AddNewBounty();
  _onSave->RaiseEvent();
}

void BountyManager::CreateBounty() {
  AddNewBounty();
  _onSave->RaiseEvent();
}

void BountyManager::AddNewBounty() {
  const BountyDifficulty difficulty = ChooseBountyDifficulty(Random::Range(0.0f, 1.0f));
  const auto [index, isAllListCompleted] =
      _bountyDataContainerSO->GetRandomBounty(difficulty, _bountyDataListHolder->HandedOut(difficulty));
  // The pick is recorded at once, so that the next call, such as the next round of
  // InitialBountyCreator's loop, chooses with this one already counted as handed out.
  _bountyDataListHolder->AddCompetedBountesIndex(difficulty, index, isAllListCompleted);
  const PricingData reward =
      _bountyPricesOnLevelSO->GetPricingDataByLevelDifficulty(_onLevelIndexRequest->RaiseEvent(), difficulty);
  AddBountyToCurrentList(
      {false, _bountyDataContainerSO->GetBountByIndex(difficulty, index), reward, index, difficulty});
}

void BountyManager::AddBountyToCurrentList(Bounty bounty) {
  // Cards read the bounty's data without checking it, so an entry without data or currency must
  // not enter the list. Restoring relies on this to drop saved bounties that can't be found.
  if (!bounty.bountyData || !bounty.pricingData.currencyType) return;
  _currentBounties.push_back(std::make_shared<Bounty>(bounty));
  _onBountyListUpdated->RaiseEvent();
}

void BountyManager::CompleteBounty(const BountyPtr& bounty) {
  // The list shares its bounties by pointer, so the mark shows at once to each holder of this one.
  // A bounty that is not in the list is left unmarked.
  if (Contains(_currentBounties, bounty)) bounty->isCompleted = true;
  _onBountyUIManagerRefresh->RaiseEvent();
}

void BountyManager::RemoveBounty(const BountyPtr& bounty) {
  // A bounty that is already gone ends here, so a second claim neither restarts the countdown nor
  // saves.
  if (!RemoveFirst(_currentBounties, bounty)) return;
  _onBountyListUpdated->RaiseEvent();
  CheckBountyCountAndTriggerCountdown();
  _onSave->RaiseEvent();
}

void BountyManager::OnNewBountyCountdownDone() {
  AddNewBounty();
  CheckBountyCountAndTriggerCountdown();
  _onSave->RaiseEvent();
}

void BountyManager::CheckBountyCountAndTriggerCountdown() {
  // Raising the starter begins a full hour, even over a running one. OnStartUpFinished therefore
  // asks first whether one is in progress, or the restored time would be lost.
  if (Count(_currentBounties) < kMaxBountyCount) _newBountyCountdownStarter->RaiseEvent();
}

void BountyManager::OnStartUpFinished() {
  // A saved bounty that the catalogue no longer has was dropped, and must be replaced.
  if (!BountyCountdownManager::Instance()->InProgress()) CheckBountyCountAndTriggerCountdown();
}

SavedState BountyManager::CaptureState() {
  std::vector<BountySaveData> saved;
  for (const BountyPtr& bounty : _currentBounties) {
    saved.push_back(
        {bounty->isCompleted, bounty->pricingData.GetSaveData(), bounty->bountyDataIndex, bounty->bountyDifficulty});
  }
  return saved;
}

void BountyManager::RestoreState(const Value& state) {
  if (state.IsNone()) return;
  for (const BountySaveData& saved : FromValue<std::vector<BountySaveData>>(state)) {
    // Entries are appended in their saved order, without clearing what the list already holds.
    AddBountyToCurrentList({saved._isCompleted,
                            _bountyDataContainerSO->GetBountByIndex(saved._bountyDifficulty, saved._bountyDataIndex),
                            saved._pricingSaveData.GetPricingData(), saved._bountyDataIndex, saved._bountyDifficulty});
  }
}

}  // namespace Trevanik::Kestrum::Bounty
