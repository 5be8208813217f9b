/*
 * Registers the animation assets and components with the type registry in one call; the abstract
 * OffsetModifier is not among them.
 */
#include "engine/Types.h"

#include "engine/animation/AimIK.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/FullBodyIK.h"
#include "engine/content/TypeRegistry.h"

namespace Engine {

void RegisterAnimationTypes(TypeRegistry& types) {
  types.Add<AnimationClip, AnimatorController, Animator, AimIK, AimController, FullBodyIK, HitReaction>();
}

}  // namespace Engine
