/*
 * Adds the general-purpose channel kinds to the type registry in three groups: those that
 * announce, those that ask for an answer, and the two list channels that are components.
 * Channels.h only forward-declares ParticleSystem, Sprite, Health and ILoader, so the includes
 * here reach beyond it.
 */
#include "framework/Types.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/Effects.h"
#include "engine/ui/Sprite.h"
#include "framework/events/Channels.h"
#include "framework/health/Health.h"
#include "framework/startup/LoadCommand.h"

namespace Trevanik {

void RegisterEventTypes(TypeRegistry& types) {
  types.Add<VoidEventChannelSO, BoolEventChannelSO, IntEventChannelSO, FloatEventChannelSO, FloatFloatEventChannelSO,
            StringEventChannelSO, StringFloatEventChannelSO, BoolStringEventChannelSO, IntTransformEventChannelSO,
            TransformEventChannelSO, TransformTransformEventChannelSO, ObjectEventChannelSO, ActionEventChannelSO,
            StringActionEventChannelSO, TransformActionEventChannelSO, TransformMultipleActionEventChannelSO,
            MultipleActionStringEventChannelSO, AssetReferenceEventChannelSO, HealthEventChannelSO,
            ParticleSystemEventChannelSO>();
  types.Add<IntReturnEventChannelSO, BoolReturnEventChannelSO, FloatReturnEventChannelSO, StringReturnEventChannelSO,
            BoolStringReturnEventChannelSO, ObjectReturnEventChannelSO, TransformReturnEventChannelSO,
            HealthReturnEventChannelSO, ILoaderReturnEventChannelSO, ParticleSystemReturnEventChannelSO,
            AssetReferenceReturnEventChannelSO, GOReturnByAssetRefEventChannelSO, SpriteReturnAssetRefEventChannelSO>();
  // IntListEventChannelSO passes its list by reference, so a listener can change what the raiser
  // and later listeners see.
  types.Add<IntListEventChannelSO, IntListReturnEventChannelSO>();
}

}  // namespace Trevanik
