#pragma once

#include "engine/core/Runtime.h"
#include "platform/Window.h"

namespace App {

/// Steps and draws a run in a window, at the run's target frame rate, until the player quits.
void RunInWindow(Engine::Runtime& runtime, Platform::Window& window);

Engine::Vec2 ScreenSizeOf(const Platform::Window& window);

}  // namespace App
