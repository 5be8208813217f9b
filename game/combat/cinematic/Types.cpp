/*
 * Adds the cinematic controller, the command executer, the commands and the test type to the type
 * registry in one call.
 */
#include "game/Types.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/content/TypeRegistry.h"
#include "game/combat/cinematic/Cinematic.h"

namespace Trevanik::Kestrum {

void RegisterCinematicTypes(TypeRegistry& types) {
  types.Add<CinematicController, CinematicCommandExecuter, FireCinematicCommand, FollowCinematicCommand,
            DeathCinematicCommand, SimpleCinematicTest>();
}

}  // namespace Trevanik::Kestrum
