/*
 * Shows a text and an arrow for one unit when its phase starts, and gives both back when the unit
 * dies or this component is destroyed. Both pieces are borrowed through request channels, and
 * ReleasePieces is the single way back for them.
 */
#include "game/level/guidance/UnitKillGuidance.h"

#include "engine/content/ContentCheck.h"
#include "game/level/units/Unit.h"
#include "game/level/units/UnitBody.h"

namespace Trevanik::Kestrum::Guidance {

using GFAs::Stages::PhaseOfStage;

PhaseOfStage* UnitKillGuidance::Phase() const {
  return _phaseOfStage ? _phaseOfStage.Get() : GetComponentInParent<PhaseOfStage>();
}

// This listener has to outlast the StopListening call in ReleasePieces, which runs at every phase
// start.
void UnitKillGuidance::Awake() { ListenForLife(Phase()->onPhaseStarted, &UnitKillGuidance::OnPhaseStarted); }

void UnitKillGuidance::OnPhaseStarted() {
  // Comes before the onDead listener is added, since it stops listening, and returns pieces from
  // an earlier start before their handles are overwritten.
  ReleasePieces();
  Unit* unit = _unitLoader->GetUnit();
  if (!unit) return Log::Error("UNIT TO KILL IS NULL : {}", _unitLoader->object().name);
  if (unit->GetHealth()->AmIDead()) return;
  Listen(unit->onDead, &UnitKillGuidance::ReleasePieces);

  if (_showGuidanceText) {
    _guidanceText = _onGuidanceTextRequested->RaiseEvent();
    if (_guidanceText) {
      _guidanceText->Setup(_guidanceMessage);
    } else {
      Log::Error("GUIDANCE TEXT NULL : {}", object().name);
    }
  }
  if (_showGuidanceArrow) {
    _guidanceArrow = _onGuidanceArrowRequested->RaiseEvent();
    if (!_guidanceArrow) return Log::Error("GUIDANCE ARROW NULL : {}", object().name);
    _guidanceArrow->Setup(unit->Body()->GuidancePoint(), unit->Body()->MiddleOfBody());
  }
}

void UnitKillGuidance::ReleasePieces() {
  StopListening();
  // The handle is cleared before the release, so a second call finds nothing to give back.
  if (GuidanceText* text = std::exchange(_guidanceText, nullptr)) text->Release();
  if (GuidanceArrow* arrow = std::exchange(_guidanceArrow, nullptr)) arrow->Release();
}

void UnitKillGuidance::Validate(ContentCheck& check) const {
  check.Require(_unitLoader, "_unitLoader", "the loader of the unit to kill");
  check.Require(Phase(), "_phaseOfStage", "a phase, named or above this object");
}

}  // namespace Trevanik::Kestrum::Guidance
