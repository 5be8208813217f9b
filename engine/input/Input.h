#pragma once

#include <span>
#include <string>

#include "engine/core/Math.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// One finger in this frame, in pixels from the bottom left. The mouse is a finger too.
struct Touch {
  int finger = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};
  Vec2 delta{0};
};

namespace Input {

/// Oldest first. A finger begins and ends in different frames, however quick the tap, and is still listed in the frame
/// in which it ends.
std::span<const Touch> Touches();

/// The pointer is the oldest finger.
bool PointerDown();
bool PointerHeld();
bool PointerUp();
/// Stays where the pointer was last.
Vec2 PointerPosition();

/// True in the frame in which a letter key, given in upper case, went down.
bool KeyDown(char key);
const std::string& TypedText();

/// While a tool has captured the touches, the game sees none; the tool reads them with RawTouches.
void SetCaptured(bool captured);
std::span<const Touch> RawTouches();

// What the window and the driver report; it shows from the next frame.
void FeedDown(int finger, Vec2 position);
void FeedMove(int finger, Vec2 position);
void FeedUp(int finger);
void FeedKey(char key);
void FeedText(std::string_view text);
/// Called by the runtime.
void BeginFrame();

}  // namespace Input
}  // namespace Engine
