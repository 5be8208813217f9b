/*
 * Plays vibration pulses on a rumble motor through SDL. Presets and constant vibrations both
 * become a Pulse and pass through Play, which records it even on a simulated device and opens the
 * motor at the first real one.
 */
#include "platform/Haptics.h"

#include <SDL.h>

#include <algorithm>

namespace Platform {

/// The first haptic device that SDL finds.
class Haptics::Motor {
 public:
  Motor() : _hasSubsystem(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
    if (_hasSubsystem && SDL_NumHaptics() > 0) _device = SDL_HapticOpen(0);
    if (_device) SDL_HapticRumbleInit(_device);
  }
  ~Motor() {
    // Once SDL has shut its haptics down, the device handle is no longer valid and must not be
    // closed.
    if (!SDL_WasInit(SDL_INIT_HAPTIC)) return;
    if (_device) SDL_HapticClose(_device);
    if (_hasSubsystem) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  }

  /// False when there is a motor and it refuses.
  bool Play(const Pulse& pulse) {
    // Clamped before the conversion, since a negative float does not fit a Uint32: -1 gives 0 and
    // 90 gives 60000.
    const auto milliseconds = static_cast<Uint32>(std::clamp(pulse.seconds, 0.0f, 60.0f) * 1000);
    return !_device || SDL_HapticRumblePlay(_device, pulse.amplitude, milliseconds) == 0;
  }

 private:
  bool _hasSubsystem;
  SDL_Haptic* _device = nullptr;
};

Haptics::Haptics(bool simulated) : _isSimulated(simulated) {}
Haptics::~Haptics() = default;

void Haptics::PlayPreset(HapticPreset preset) {
  // Rows follow the order of HapticPreset from Selection on, so a new preset needs its row at the
  // same place.
  constexpr Pulse kPresets[] = {{0.45f, 0.8f, 0.04f}, {0.6f, 0.6f, 0.24f}, {0.8f, 0.5f, 0.28f},
                                {1.0f, 0.4f, 0.45f},  {0.2f, 0.6f, 0.04f}, {0.5f, 0.5f, 0.08f},
                                {1.0f, 0.3f, 0.16f},  {1.0f, 1.0f, 0.04f}, {0.2f, 0.1f, 0.16f}};
  // None is -1 and becomes a huge index, so the one check below turns it away too.
  const auto index = static_cast<size_t>(preset);
  if (index >= std::size(kPresets)) return;
  Pulse pulse = kPresets[index];
  pulse.preset = preset;
  Play(pulse);
}

void Haptics::PlayConstant(float amplitude, float frequency, float seconds) {
  if (!Play({std::clamp(amplitude, 0.0f, 1.0f), std::clamp(frequency, 0.0f, 1.0f), seconds}))
    PlayPreset(fallbackPreset);
}

bool Haptics::Play(Pulse pulse) {
  ++playCount;
  lastPulse = pulse;
  if (_isSimulated) return true;
  if (!_motor) _motor = std::make_unique<Motor>();
  return _motor->Play(pulse);
}

}  // namespace Platform
