/*
 * Swings a needle over a dial and turns its angle into a multiplier for the level's earnings. The
 * command shows the chart and starts RewardedMultiplier, which starts the core; from then on the
 * core moves the needle in Update, and LateUpdate reads the angle for the figure and the enlarged
 * label. GetMultiplier ends the swing and keeps the result.
 */
#include "game/ui/panels/RewardedMultiplier.h"

#include "engine/ui/Text.h"
#include "game/ui/panels/CompletePanel.h"

namespace Trevanik::Kestrum::UI {
namespace {

// Where the dial's bands end, in degrees from the middle.
constexpr float kFiveEnds = 15;
constexpr float kFourEnds = 40;
constexpr float kThreeEnds = 65;
constexpr float kTwoEnds = 85;

}  // namespace

float RewardedMultiplierCore::StopAndGetValue() {
  _isActive = false;
  return _angle;
}

void RewardedMultiplierCore::Reset() {
  _isActive = false;
  _timer = 0;
  SetAngle(-_maxRotation);
}

void RewardedMultiplierCore::Update() {
  if (!_isActive) return;
  // The curve is read at 0.5 in the middle and at 0 at the turning points. It has to stay above 0
  // there, or the needle would stick.
  _timer += _accelerationCurve.Evaluate(0.5f - std::abs(std::sin(_timer)) * 0.5f) * Time::Delta() * _rotationSpeed;
  SetAngle(_maxRotation * std::sin(_timer));
}

void RewardedMultiplierCore::SetAngle(float degrees) {
  _angle = degrees;
  _targetMover->SetLocalEuler({0, 0, degrees});
}

void RewardedMultiplierUIController::TextValuesAnimation(float rotation) {
  // The edges must ascend, because the first one not below the angle wins: -50 passes -65, stops
  // at -40 and gives X3Left.
  constexpr std::pair<float, Label> kUpperEdges[] = {{-kThreeEnds, X2Left}, {-kFourEnds, X3Left},
                                                     {-kFiveEnds, X4Left},  {kFiveEnds, X5Middle},
                                                     {kFourEnds, X4Right},  {kThreeEnds, X3Right}};
  for (const auto& [edge, label] : kUpperEdges) {
    if (rotation <= edge) return TextUIChangerDependOnMultiplier(label);
  }
  TextUIChangerDependOnMultiplier(X2Right);
}

void RewardedMultiplierUIController::TextUIChangerDependOnMultiplier(Label current) {
  // LateUpdate leads here every frame, so the tweens start only when the label changes; otherwise
  // they would restart each time.
  if (std::exchange(_highlighted, current) == current) return;
  for (int i = 0; i < kLabelCount; ++i) {
    Transform& label = _rewardedValuesTexts[i]->transform();
    Tweens::KillAll(&label);
    Tweens::Scale(label, Vec3(i == current ? 1.5f : 1), 0.25f);
  }
}

void RewardedMultiplierUIController::ResetUI() {
  // Emptied so that the next chart enlarges its first label even if it is the same one.
  _highlighted.reset();
  for (const auto& label : _rewardedValuesTexts) {
    Tweens::KillAll(&label->transform());
    label->transform().SetLocalScale(Vec3(1));
  }
}

int RewardedMultiplier::MultiplierValueEvaluate(float rotation) {
  const float offset = std::abs(rotation);
  if (offset < kFiveEnds || offset > kTwoEnds) return 5;
  // The sides are alike and a lower edge belongs to its band: -42 has an offset of 42 and gives 3,
  // as 40 does.
  return offset >= kThreeEnds ? 2 : offset >= kFourEnds ? 3 : 4;
}

int RewardedMultiplier::MultiplierUnderNeedle() const {
  // Cut toward zero on both sides, so 39.9 and -39.9 count as 39 and give 4.
  return MultiplierValueEvaluate(std::trunc(_rewardedMultiplierCore->CurrentMoverMultiplier()));
}

void RewardedMultiplier::StartMultiplierChart() {
  _isActive = true;
  _rewardedMultiplierCore->StartChart();
}

int RewardedMultiplier::GetMultiplier() {
  _isActive = false;
  _rewardedMultiplierCore->StopAndGetValue();
  return _currentMultiplier = MultiplierUnderNeedle();
}

void RewardedMultiplier::Reset() {
  _isActive = false;
  _rewardedMultiplierCore->Reset();
  _rewardedMultiplierUIController->ResetUI();
  _rewardedBonusText->text.clear();
}

void RewardedMultiplier::LateUpdate() {
  if (!_isActive) return;
  // Widened before the product: 600000000 times 5 does not fit in a 32-bit int.
  _rewardedBonusText->text = std::to_string(int64_t{_completeEarnCommand->TotalEarn()} * MultiplierUnderNeedle());
  _rewardedMultiplierUIController->TextValuesAnimation(_rewardedMultiplierCore->CurrentMoverMultiplier());
}

void CompleteRewardedMultiplierCommand::CommandStart() {
  _rewardedChart->SetActive(true);
  _rewardedMultiplier->StartMultiplierChart();
  // Completes at once, so the script goes on while the needle swings.
  CommandComplete();
}

void CompleteRewardedMultiplierCommand::CommandReset() {
  _rewardedMultiplier->Reset();
  _rewardedChart->SetActive(false);
}

}  // namespace Trevanik::Kestrum::UI
