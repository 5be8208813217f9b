/*
 * Drives a run frame by frame: the pacer sleeps until the next frame is due and measures the time
 * gone by, the router passes on the window's queued events, and then the runtime steps, the
 * renderer draws and the window presents. While paused, the loop keeps polling but neither steps
 * nor draws, which lets a resume or quit event through.
 */
#include "app/WindowLoop.h"

#include <chrono>
#include <thread>

#include "engine/input/Input.h"
#include "engine/render/Renderer.h"

namespace App {
namespace {

using namespace Engine;
using Clock = std::chrono::steady_clock;
using Kind = Platform::WindowEvent::Kind;

/// Sleeps out the rest of each frame.
class FramePacer {
 public:
  /// Gives the seconds since the last call.
  float WaitForFrame(int frameRate) {
    // Counting from the last deadline keeps late wake-ups from adding up; a slow frame is not made up for.
    _deadline = std::max(_deadline + std::chrono::nanoseconds(1'000'000'000 / std::max(frameRate, 1)), Clock::now());
    // At 60 frames a second the deadline moves on by about 16.7 ms. After a 40 ms frame it has
    // been moved up to now, so this returns at once.
    std::this_thread::sleep_until(_deadline);
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(_last, now)).count();
  }

 private:
  Clock::time_point _deadline = Clock::now();
  // Must stay declared below _deadline, from which it is initialized.
  Clock::time_point _last = _deadline;
};

/// Passes what happens to the window on to the run.
struct EventRouter {
  void Route(const Platform::WindowEvent& event) {
    switch (event.kind) {
      case Kind::FingerDown:
        return Input::FeedDown(event.finger, {event.x, event.y});
      case Kind::FingerMove:
        return Input::FeedMove(event.finger, {event.x, event.y});
      case Kind::FingerUp:
        return Input::FeedUp(event.finger);
      case Kind::Key:
        return Input::FeedKey(event.text.front());
      case Kind::Text:
        return Input::FeedText(event.text);
      case Kind::FocusGained:
      case Kind::FocusLost:
        return SetFocused(event.kind == Kind::FocusGained);
      case Kind::Paused:
      case Kind::Resumed:
        return SetPaused(event.kind == Kind::Paused);
      case Kind::Quit:
        wantsQuit = true;
    }
  }

  void SetFocused(bool focused) {
    // Unpausing sets hasFocus itself, so a focus gain that ends a pause doesn't raise onFocus
    // below.
    if (focused) SetPaused(false);
    if (std::exchange(hasFocus, focused) != focused) runtime.onFocus.RaiseGuarded(focused);
  }

  void SetPaused(bool paused) {
    if (std::exchange(isPaused, paused) == paused) return;
    hasFocus = !paused;
    runtime.SetPaused(paused);
  }

  Runtime& runtime;
  bool hasFocus = true;
  bool isPaused = false;
  bool wantsQuit = false;
};

}  // namespace

Vec2 ScreenSizeOf(const Platform::Window& window) {
  const Platform::Window::Size size = window.PixelSize();
  return {size.width, size.height};
}

void RunInWindow(Runtime& runtime, Platform::Window& window) {
  constexpr int kPausedRate = 10;
  FramePacer pacer;
  EventRouter router{runtime};
  while (!router.wantsQuit) {
    // Called in a pause as well, so the first step after it gets about a tenth of a second and not
    // the whole pause.
    const float seconds = pacer.WaitForFrame(router.isPaused ? kPausedRate : runtime.targetFrameRate);
    while (const std::optional<Platform::WindowEvent> event = window.Poll()) router.Route(*event);
    if (router.isPaused) continue;

    runtime.screenSize = ScreenSizeOf(window);
    runtime.Step(seconds);
    PerRun<Renderer>().DrawFrame();
    window.Present();
  }
  runtime.Quit();
}

}  // namespace App
