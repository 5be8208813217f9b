/*
 * Adds the physics settings, colliders, bodies and joints to the type registry that the caller
 * passes in.
 */
#include "engine/Types.h"

#include "engine/content/TypeRegistry.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

void RegisterPhysicsTypes(TypeRegistry& types) {
  types.Add<PhysicsSettings, BoxCollider, SphereCollider, CapsuleCollider, Rigidbody, CharacterJoint>();
}

}  // namespace Engine
