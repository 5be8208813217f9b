#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace Platform {

/// Says in one line why there can be no window.
struct WindowError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Something that the player or the system did to the window.
struct WindowEvent {
  enum class Kind { FingerDown, FingerMove, FingerUp, Key, Text, FocusGained, FocusLost, Paused, Resumed, Quit };

  Kind kind;
  int finger = 0;  ///< The mouse is finger 0.
  float x = 0;     ///< Pixels from the bottom left.
  float y = 0;
  std::string text;  ///< What was typed; for a key, its capital letter or a backspace.
};

/// The game's window, with an OpenGL ES 3 context that is current for as long as it exists.
class Window {
 public:
  struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
  };
  /// An Offscreen window needs no display, and is never seen.
  enum class Mode { OnScreen, Offscreen };

  /// With no size it is a portrait window that fits the display. Throws WindowError.
  Window(const std::string& title, std::optional<Size> size, Mode mode);
  ~Window();

  Size PixelSize() const;
  /// Hertz.
  double RefreshRate() const;
  /// The next event that is waiting.
  std::optional<WindowEvent> Poll();
  void Present();

 private:
  /// Keeps the video system running.
  struct Video {
    explicit Video(Mode mode);
    ~Video();
  };

  std::optional<WindowEvent> Translate(const SDL_Event& event) const;
  /// `x` and `y` are shares of the window, from its top left.
  WindowEvent FingerEvent(WindowEvent::Kind kind, int finger, float x, float y) const;
  WindowEvent MouseEvent(WindowEvent::Kind kind, int x, int y) const;

  Video _video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
  std::unique_ptr<void, void (*)(void*)> _context;
};

}  // namespace Platform
