#pragma once

#include "engine/content/Curve.h"
#include "game/ui/panels/PanelCommands.h"

namespace Engine {
class Text;
}

namespace Trevanik::Kestrum::UI {

class CompleteEarnCommand;

/// Swings the needle.
class RewardedMultiplierCore : public Component {
 public:
  void StartChart() { _isActive = true; }
  float StopAndGetValue();
  void Reset();
  /// The needle's angle in degrees; positive is the side called right.
  float CurrentMoverMultiplier() const { return _angle; }

 private:
  void Update() override;
  void SetAngle(float degrees);

  Handle<Transform> _targetMover;
  float _maxRotation = 0;
  float _rotationSpeed = 0;
  Curve _accelerationCurve;  ///< From 0 at the turning points to 0.5 in the middle.
  bool _isActive = false;
  float _timer = 0;
  float _angle = 0;

  REFLECT(RewardedMultiplierCore, Component, FIELDS(_targetMover, _maxRotation, _rotationSpeed, _accelerationCurve))
};

/// Enlarges the label under the needle.
class RewardedMultiplierUIController : public Component {
 public:
  void TextValuesAnimation(float rotation);
  void ResetUI();

 private:
  enum Label { X2Right, X2Left, X3Right, X3Left, X4Right, X4Left, X5Middle, kLabelCount };

  void TextUIChangerDependOnMultiplier(Label current);

  std::array<Handle<Text>, kLabelCount> _rewardedValuesTexts;
  std::optional<Label> _highlighted;

  REFLECT(RewardedMultiplierUIController, Component, FIELDS(_rewardedValuesTexts))
};

/// Turns the needle's angle into a multiplier, and shows what a claim would pay.
class RewardedMultiplier : public Component {
 public:
  static int MultiplierValueEvaluate(float rotation);

  void StartMultiplierChart();
  /// Stops the needle and fixes the multiplier.
  int GetMultiplier();
  int CurrentMultiplier() const { return _currentMultiplier; }
  void Reset();

 private:
  // Late, so that the figure is always that of the needle as it is drawn.
  void LateUpdate() override;
  int MultiplierUnderNeedle() const;

  Handle<Text> _rewardedBonusText;
  Handle<RewardedMultiplierCore> _rewardedMultiplierCore;
  Handle<RewardedMultiplierUIController> _rewardedMultiplierUIController;
  Handle<CompleteEarnCommand> _completeEarnCommand;
  int _currentMultiplier = 0;
  bool _isActive = false;

  REFLECT(RewardedMultiplier, Component,
          FIELDS(_rewardedBonusText, _rewardedMultiplierCore, _rewardedMultiplierUIController, _completeEarnCommand,
                 _currentMultiplier))
};

class CompleteRewardedMultiplierCommand : public PanelCommand {
 public:
  void CommandStart() override;
  void CommandReset() override;

 private:
  Handle<RewardedMultiplier> _rewardedMultiplier;
  Handle<SceneObject> _rewardedChart;

  REFLECT(CompleteRewardedMultiplierCommand, PanelCommand, FIELDS(_rewardedMultiplier, _rewardedChart))
};

}  // namespace Trevanik::Kestrum::UI
