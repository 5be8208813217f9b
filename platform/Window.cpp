/*
 * Opens an SDL window with an OpenGL ES 3 context and turns SDL's events into WindowEvent values.
 * Construction goes in a fixed order: the video subsystem, the context attributes, the window,
 * then the context; a failure to start video or to get a window and context throws WindowError.
 * Poll takes events off SDL's queue and passes them through Translate, which drops those that have
 * no counterpart. Mouse and touch input both end in FingerEvent, so they share one coordinate
 * system.
 */
#include "platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

namespace Platform {
namespace {

using Kind = WindowEvent::Kind;

// Portrait at 9:16, between 480 and 960 high. A usable height of 800 leaves 740 after the title
// bar, and 740 * 9 / 16 rounds down to 416 wide. When the display's bounds cannot be read, the
// result is 540 by 960.
Window::Size FittingSize() {
  constexpr int kHeight = 960;
  constexpr int kRoomForTitleBar = 60;
  SDL_Rect usable;
  const bool isKnown = SDL_GetDisplayUsableBounds(0, &usable) == 0;
  const int height = isKnown ? std::clamp(usable.h - kRoomForTitleBar, kHeight / 2, kHeight) : kHeight;
  return {height * 9 / 16, height};
}

/// Tests open many windows in one process, and a graphics driver that is unloaded leaks what its globals held.
void KeepDriverLoaded() {
  // A static runs this once per process. SDL counts both calls, and nothing here undoes them, so
  // the last ~Video does not bring the count to zero.
  [[maybe_unused]] static const bool isKept =
      SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
}

std::optional<WindowEvent> TranslateWindowChange(int change) {
  switch (change) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return WindowEvent{Kind::FocusGained};
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return WindowEvent{Kind::FocusLost};
    case SDL_WINDOWEVENT_MINIMIZED:
      return WindowEvent{Kind::Paused};
    // A minimized window may come back maximized, so both count as resuming. Maximizing a visible
    // window gives Resumed too, with no Paused before it.
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      return WindowEvent{Kind::Resumed};
    default:
      return std::nullopt;
  }
}

std::optional<WindowEvent> TranslateKey(SDL_Keycode key) {
  if (key == SDLK_BACKSPACE) return WindowEvent{.kind = Kind::Key, .text = "\b"};
  if (key < SDLK_a || key > SDLK_z) return std::nullopt;
  // SDL's letter keycodes are the lowercase ASCII codes in a row, so SDLK_c becomes 'A' + 2, which
  // is "C".
  return WindowEvent{.kind = Kind::Key, .text = std::string(1, static_cast<char>('A' + key - SDLK_a))};
}

}  // namespace

Window::Video::Video(Mode mode) {
  // Otherwise SDL would also send mouse events for touches, and one touch would arrive twice, once
  // as finger 0.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window into focus is delivered as a click as well.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (mode == Mode::Offscreen) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Override priority is needed to win over an SDL_VIDEODRIVER set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  } else if (!std::getenv("SDL_VIDEODRIVER")) {
#if defined(__linux__) && !defined(__ANDROID__)
    // Left to itself, SDL would fall back on a window that nobody can see.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
      throw WindowError("there is no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    }
    // X11 wins when both variables are set.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("DISPLAY") ? "x11" : "wayland");
#endif
  }
  // If this throws, ~Video does not run, so no quit is issued without a matching start.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw WindowError(std::string("there is no display to open a window on (") + SDL_GetError() + ")");
  }
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const std::string& title, std::optional<Size> size, Mode mode)
    : _video(mode), _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
  // The driver hint and the attributes only count for what is created after them, so they must
  // come before the window.
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  const auto [width, height] = size ? *size : FittingSize();
  _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                 SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
  // One check covers both failures, as the context stays null when there is no window.
  if (!_context) throw WindowError(std::string("OpenGL ES 3 is not available (") + SDL_GetError() + ")");
  if (mode == Mode::Offscreen) KeepDriverLoaded();
  // A window asked for smaller than 180 by 320 lowers the minimum to its own size, so that it is
  // not enlarged.
  if (mode == Mode::OnScreen) SDL_SetWindowMinimumSize(_window.get(), std::min(width, 180), std::min(height, 320));
  // The game paces its own frames.
  SDL_GL_SetSwapInterval(0);
}

// Members are destroyed in reverse order of declaration: context, window, then video. Reordering
// them in the class would break that.
Window::~Window() = default;

Window::Size Window::PixelSize() const {
  Size size;
  SDL_GL_GetDrawableSize(_window.get(), &size.width, &size.height);
  // Never below 1, so callers can divide by either side.
  return {std::max(size.width, 1), std::max(size.height, 1)};
}

double Window::RefreshRate() const {
  SDL_DisplayMode mode;
  const bool isKnown = SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode) == 0;
  // SDL gives a rate of 0 when it does not know it.
  return isKnown && mode.refresh_rate > 0 ? mode.refresh_rate : 60;
}

void Window::Present() { SDL_GL_SwapWindow(_window.get()); }

std::optional<WindowEvent> Window::Poll() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    // Events without a translation are skipped, so an empty result means that the queue has run
    // dry.
    if (std::optional<WindowEvent> translated = Translate(event)) return translated;
  }
  return std::nullopt;
}

WindowEvent Window::FingerEvent(Kind kind, int finger, float x, float y) const {
  const Size size = PixelSize();
  // SDL measures y from the top, hence the flip: 0.25 in a window 960 pixels high gives 720.
  return {kind, finger, x * static_cast<float>(size.width), (1 - y) * static_cast<float>(size.height)};
}

WindowEvent Window::MouseEvent(Kind kind, int x, int y) const {
  Size points;
  SDL_GetWindowSize(_window.get(), &points.width, &points.height);
  // Mouse positions come in window points, which can differ from pixels on a dense display. As a
  // share they convert: 270 of 540 points is 0.5, or pixel 540 of 1080.
  return FingerEvent(kind, 0, static_cast<float>(x) / static_cast<float>(points.width),
                     static_cast<float>(y) / static_cast<float>(points.height));
}

std::optional<WindowEvent> Window::Translate(const SDL_Event& event) const {
  const auto touch = [&](Kind kind) {
    // The mask keeps the id within an int, and adding 1 keeps touches off 0, the mouse's number.
    return FingerEvent(kind, 1 + static_cast<int>(event.tfinger.fingerId & 0xffffff), event.tfinger.x, event.tfinger.y);
  };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return MouseEvent(event.button.state ? Kind::FingerDown : Kind::FingerUp, event.button.x, event.button.y);
    case SDL_MOUSEMOTION:
      // Movement without the left button held is hovering, which no finger can do.
      if (!(event.motion.state & SDL_BUTTON_LMASK)) return std::nullopt;
      return MouseEvent(Kind::FingerMove, event.motion.x, event.motion.y);
    case SDL_FINGERDOWN:
      return touch(Kind::FingerDown);
    case SDL_FINGERMOTION:
      return touch(Kind::FingerMove);
    case SDL_FINGERUP:
      return touch(Kind::FingerUp);
    case SDL_KEYDOWN:
      return TranslateKey(event.key.keysym.sym);
    case SDL_TEXTINPUT:
      return WindowEvent{.kind = Kind::Text, .text = event.text.text};
    case SDL_WINDOWEVENT:
      return TranslateWindowChange(event.window.event);
    case SDL_APP_WILLENTERBACKGROUND:
      return WindowEvent{Kind::Paused};
    case SDL_APP_DIDENTERFOREGROUND:
      return WindowEvent{Kind::Resumed};
    case SDL_QUIT:
      return WindowEvent{Kind::Quit};
    default:
      return std::nullopt;
  }
}

}  // namespace Platform
