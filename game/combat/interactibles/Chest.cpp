/*
 * Keeps a chest locked and its particles hidden until its unit dies, when the unit has the body
 * unlock the lid and show them.
 */
#include "game/combat/interactibles/Chest.h"

#include "engine/content/ContentCheck.h"
#include "game/level/units/Door.h"

namespace Trevanik::Kestrum::Units {

void ChestBody::Setup(BodyPool* pool, Transform* resetParent) {
  GetComponent<ILock>()->Lock();
  _particleGO->SetActive(false);
  InteractibleBody::Setup(pool, resetParent);
}

void ChestBody::Open() {
  GetComponent<ILock>()->Unlock();
  _particleGO->SetActive(true);
}

void ChestBody::Validate(ContentCheck& check) const {
  InteractibleBody::Validate(check);
  check.Require(GetComponent<ILock>(), "lock", "the lid's lock on the same object");
}

void ChestUnit::OnImDead(Health* deadHealth, SceneObject* source) {
  InteractibleUnit::OnImDead(deadHealth, source);
  // A reference cast, so a chest unit wearing another kind of body throws std::bad_cast.
  dynamic_cast<ChestBody&>(*interactibleBody).Open();
}

}  // namespace Trevanik::Kestrum::Units
