#pragma once

#include "game/level/guidance/GuidancePieces.h"
#include "game/level/stages/Phase.h"

namespace Trevanik::Kestrum::Guidance {

/// Points the player at one unit, with a text and an arrow, from the start of a phase until that unit dies.
class UnitKillGuidance : public Component {
 public:
  void Validate(ContentCheck& check) const override;

 private:
  void Awake() override;
  void OnDestroy() override { ReleasePieces(); }
  void OnPhaseStarted();
  void ReleasePieces();
  GFAs::Stages::PhaseOfStage* Phase() const;

  Handle<UnitLoader> _unitLoader;
  Handle<GFAs::Stages::PhaseOfStage> _phaseOfStage;  ///< The one on or above this object when unset.
  bool _showGuidanceText = true;
  std::string _guidanceMessage = "Kill The Drone";
  bool _showGuidanceArrow = true;
  GuidanceArrowReturnEventChannelSO* _onGuidanceArrowRequested = nullptr;
  GuidanceTextReturnEventChannelSO* _onGuidanceTextRequested = nullptr;
  Handle<GuidanceArrow> _guidanceArrow;
  Handle<GuidanceText> _guidanceText;

  REFLECT(UnitKillGuidance, Component,
          FIELDS(_unitLoader, _phaseOfStage, _showGuidanceText, _guidanceMessage, _showGuidanceArrow,
                 _onGuidanceArrowRequested, _onGuidanceTextRequested))
};

}  // namespace Trevanik::Kestrum::Guidance
