#pragma once

#include <cstdint>

/// The frame's clocks, in seconds. They move once a frame; the calendar is the device's.
namespace Engine::Time {

/// The length of this frame in game time.
float Delta();
float UnscaledDelta();
/// Game time since the start.
double Now();
/// Real time since the start.
double RealNow();
int64_t Frame();

float Scale();
/// Takes effect from the next frame.
void SetScale(float scale);
/// Stops game time without touching the scale, while something outside the game covers it.
void SetHeld(bool held);

}  // namespace Engine::Time
