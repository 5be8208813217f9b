#pragma once

#include "framework/identity/Source.h"
#include "game/Game.h"

namespace Trevanik::Kestrum::Combats {

/// The side of the fighter on which the camera sits.
enum class CameraPointType { Right, Middle, Left };
ENUM_NAMES(CameraPointType, Right, Middle, Left);

struct CoverData {
  Handle<Transform> hidePoint;
  Handle<Transform> pickPoint;  ///< Where the occupant leans out to shoot.
  float timeToEnterInSec = 1;
  RECORD(FIELDS(hidePoint, pickPoint, timeToEnterInSec))
};

/// A place to fight from, held by one fighter at a time.
class FightArea : public Component {
 public:
  bool Available() const { return !_reservedSource; }
  /// Does nothing when the area is held.
  void Reserve(ISource* source);
  /// Does nothing unless `source` holds the area.
  void Release(const ISource* source);

  void Validate(ContentCheck& check) const override;

  Handle<Transform> enterPoint;
  bool crouchNeeded = false;
  Handle<Transform> cameraPoint;
  Handle<Transform> cameraLookAtPoint;
  CameraPointType cameraPointType = CameraPointType::Right;
  bool covering = false;
  CoverData coverData;

 private:
  Handle<ISource> _reservedSource;

  REFLECT(FightArea, Component,
          FIELDS(enterPoint, crouchNeeded, cameraPoint, cameraLookAtPoint, cameraPointType, covering, coverData))
};

class SimpleFightArea : public FightArea {};

/// One of an enemy's positions, and how it gets there.
struct FightPositionData {
  /// Content may give the area alone.
  void Read(const Node& node, Reader& reader);

  Handle<FightArea> fightArea;
  bool fightWhileMoving = false;
  float speedWhileFighting = 2;
  float speedWhileNotFighting = 3;
  RECORD(FIELDS(fightArea, fightWhileMoving, speedWhileFighting, speedWhileNotFighting))
};

/// The positions that an enemy moves between.
struct FightPositionUpdateData {
  int FightPositionDataCount() const { return Count(fightPositionDatas); }

  bool loop = false;
  bool random = false;
  std::vector<FightPositionData> fightPositionDatas;
  RECORD(FIELDS(loop, random, fightPositionDatas))
};

/// The area, and what to call once it has been entered.
EVENT_CHANNEL(FightAreaActionEventChannelSO, FightArea*, Action);
EVENT_CHANNEL(FightAreaEventChannelSO, FightArea*);
REQUEST_CHANNEL(FightAreaReturnEventChannelSO, FightArea*);

}  // namespace Trevanik::Kestrum::Combats
