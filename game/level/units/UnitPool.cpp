/*
 * Builds one pool of units and one of bodies from their templates. Awake has to run before
 * anything is taken, because it fills in the pools' callbacks. A unit is set up and given its pool
 * when it is created, whereas a body is set up on each take.
 */
#include "game/level/units/UnitPool.h"

#include "engine/content/ContentCheck.h"

namespace Trevanik::Kestrum::Units {

void UnitPoolBase::Awake() {
  // There is no onGet step for units; UnitLoader::Initialize activates them instead.
  _pool = ObjectPool<Unit>({.create = [this] { return CreateUnit(); },
                            .onRelease = [this](Unit& unit) { OnUnitReleaseToPool(unit); },
                            .checkDoubleRelease = false,
                            .maxIdle = _maxPoolCapacity});
}

Unit* UnitPoolBase::CreateUnit() {
  Unit* unit = unitRef.Instantiate(&transform()).GetComponent<Unit>();
  if (!unit) return nullptr;
  unit->Setup();
  unit->SetPool(&_pool);
  return unit;
}

void UnitPoolBase::Validate(ContentCheck& check) const { check.Require(unitRef.IsSet(), "unitRef", "a unit template"); }

void UnitBodyPoolBase::Awake() {
  if (!parentOfBodies) parentOfBodies = &transform();
  _pool = BodyPool({.create = [this] { return bodyRef.Instantiate(&transform()).GetComponent<IUnitBody>(); },
                    .onGet = [](IUnitBody& body) { body.GO().SetActive(true); },
                    .onRelease =
                        [this](IUnitBody& body) {
                          // Detaches the body from whatever its user had attached it to, so it no
                          // longer moves or disappears with that object.
                          body.GO().transform().SetParent(parentOfBodies);
                          body.GO().SetActive(false);
                        },
                    .checkDoubleRelease = false,
                    .maxIdle = _maxPoolCapacity});
}

IUnitBody* UnitBodyPoolBase::TakeBody() {
  IUnitBody* body = _pool.Get();
  // Repeated for reused bodies too, so each take passes the pool and the parent again.
  if (body) body->Setup(&_pool, parentOfBodies);
  return body;
}

void UnitBodyPoolBase::Validate(ContentCheck& check) const {
  check.Require(bodyRef.IsSet(), "bodyRef", "a body template");
}

}  // namespace Trevanik::Kestrum::Units
