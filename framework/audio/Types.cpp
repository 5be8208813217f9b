/*
 * Registers the audio and vibration assets, then the components that play them. The abstract
 * AudioEvent is not registered itself.
 */
#include "framework/Types.h"
#include "engine/audio/Audio.h"
#include "engine/content/TypeRegistry.h"
#include "framework/audio/AudioEvent.h"
#include "framework/audio/SoundCue.h"
#include "framework/audio/Vibration.h"

namespace Trevanik {

void RegisterAudioTypes(TypeRegistry& types) {
  types.Add<SimpleAudioEvent, SimpleVibrationEvent>();
  types.Add<SoundManager, MusicManager, VibrationManager, SimpleClickSoundTriggerer, SoundCue>();
}

}  // namespace Trevanik
