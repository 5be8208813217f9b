#pragma once

#include "game/combat/interactibles/Interactible.h"

namespace Trevanik::Kestrum::Units {

class ChestBodyPart : public InteractibleBodyPart {
 public:
  void Refresh() override {}
};

/// A box whose lid is the ILock on the same object.
class ChestBody : public InteractibleBody {
 public:
  void Setup(BodyPool* pool, Transform* resetParent) override;
  void Open();
  void Validate(ContentCheck& check) const override;

 private:
  Handle<SceneObject> _particleGO;  ///< Shown once it is open.

  REFLECT(ChestBody, InteractibleBody, FIELDS(_particleGO))
};

/// Springs open when it is shot to death.
class ChestUnit : public InteractibleUnit {
 private:
  void OnImDead(Health* deadHealth, SceneObject* source) override;
};

class ChestUnitPool : public UnitPool<ChestUnit> {};
class ChestBodyPool : public UnitBodyPool<ChestBody> {};
EVENT_CHANNEL(ChestUnitEventChannelSO, ChestUnit*);
REQUEST_CHANNEL(ChestUnitReturnEventChannelSO, ChestUnit*);

}  // namespace Trevanik::Kestrum::Units
