#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

/// Reads the pictures of one video file in order. What fails throws std::runtime_error.
class VideoDecoder {
 public:
  virtual ~VideoDecoder() = default;

  virtual int Width() const = 0;
  virtual int Height() const = 0;
  /// Moves to the next frame; false at the end.
  virtual bool Advance() = 0;
  /// For how long the present frame is shown.
  virtual double FrameSeconds() const = 0;
  /// The present frame as RGBA, top row first.
  virtual std::vector<uint8_t> Pixels() = 0;
};

}  // namespace Engine

/// The video module's one export. The caller owns the decoder.
extern "C" Engine::VideoDecoder* KestrumOpenVideo(const char* path);
