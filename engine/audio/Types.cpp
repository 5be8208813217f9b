#include "engine/Types.h"

#include "engine/audio/Audio.h"
#include "engine/content/TypeRegistry.h"

namespace Engine {

void RegisterAudioTypes(TypeRegistry& types) { types.Add<AudioClip, AudioSource>(); }

}  // namespace Engine
