#pragma once

#include "engine/Engine.h"
#include "engine/video/VideoDecoder.h"

namespace Engine {

class Image;
struct Bitmap;

/// Plays a video file into an Image, without sound and in real time.
class VideoPlayer final : public Component {
 public:
  /// Another file has to be prepared anew.
  void SetSource(std::string path);
  /// Raises onPrepared or onError in the next frame.
  void Prepare();
  /// Does nothing unless it is prepared.
  void Play();
  /// Closes the file.
  void Stop();

  bool IsPrepared() const { return _decoder != nullptr; }
  bool IsPlaying() const { return _isPlaying; }
  /// In pixels, once prepared.
  Vec2 Size() const { return _decoder ? Vec2(_decoder->Width(), _decoder->Height()) : Vec2(0); }

  Handle<Image> target;
  bool isLooping = false;
  Event<> onPrepared;
  Event<const std::string&> onError;
  Event<const Bitmap&> onFrame;  ///< For each frame that is shown.

 private:
  void Update() override;
  void OnDisable() override { Stop(); }
  /// Moves to the first frame.
  void Open();
  void AdvanceBy(double seconds);
  void Show();
  /// Stops and raises onError when the action throws; false then.
  bool Try(const Action& action);

  std::string _source;
  std::unique_ptr<VideoDecoder> _decoder;
  RoutineHandle _preparation;
  double _frameAge = 0;
  bool _isPlaying = false;

  REFLECT(VideoPlayer, Component, FIELDS(target, isLooping))
};

}  // namespace Engine
