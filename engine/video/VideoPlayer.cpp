/*
 * Plays a video by handing its frames to onFrame and to a target sprite. Prepare opens the file on
 * a later frame, Play shows the first picture, and Update moves on in real time. Decoder work runs
 * inside Try, which turns a failure into Stop and onError.
 */
#include "engine/video/VideoPlayer.h"

#include <dlfcn.h>

#include "engine/Types.h"
#include "engine/content/TypeRegistry.h"
#include "engine/ui/Image.h"

namespace Engine {
namespace {

/// The module lies beside the program, and stays loaded.
std::unique_ptr<VideoDecoder> OpenVideo(const std::string& path) {
  const auto file = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "libkestrum-video.so";
  void* module = dlopen(file.c_str(), RTLD_LAZY);
  void* open = module ? dlsym(module, "KestrumOpenVideo") : nullptr;
  // Reports whichever of the two calls failed.
  if (!open) throw std::runtime_error(dlerror());
  return std::unique_ptr<VideoDecoder>(reinterpret_cast<decltype(&KestrumOpenVideo)>(open)(path.c_str()));
}

}  // namespace

void VideoPlayer::SetSource(std::string path) {
  if (path != _source) Stop();
  _source = std::move(path);
}

void VideoPlayer::Prepare() {
  if (IsPrepared() || _preparation.IsRunning()) return;
  _preparation = After(NextFrame(), this, [this] {
    if (Try([this] { Open(); })) onPrepared.Raise();
  });
}

void VideoPlayer::Play() {
  // Does nothing until prepared.
  if (IsPrepared() && !std::exchange(_isPlaying, true)) Try([this] { Show(); });
}

void VideoPlayer::Stop() {
  _preparation.Stop();
  _decoder.reset();
  _isPlaying = false;
  _frameAge = 0;
}

void VideoPlayer::Update() {
  if (_isPlaying) Try([this] { AdvanceBy(Time::UnscaledDelta()); });
}

void VideoPlayer::Open() {
  _decoder = OpenVideo(_source);
  // Steps onto the first frame, so a prepared player has one to show.
  if (!_decoder->Advance()) throw std::runtime_error("it has no frames");
}

void VideoPlayer::AdvanceBy(double seconds) {
  _frameAge += seconds;
  if (_frameAge < _decoder->FrameSeconds()) return;
  // Late frames are skipped: with frames of 0.04 s, an age of 0.1 passes two, leaves 0.02 and
  // shows only the last.
  while (_isPlaying && _frameAge >= _decoder->FrameSeconds()) {
    _frameAge -= _decoder->FrameSeconds();
    if (_decoder->Advance()) continue;
    _isPlaying = isLooping;
    // The decoder only goes forward, so a loop opens the file again.
    if (isLooping) Open();
  }
  Show();
}

void VideoPlayer::Show() {
  Bitmap frame{_decoder->Width(), _decoder->Height(), _decoder->Pixels()};
  onFrame.Raise(frame);
  // Comes after the event, as the move empties the frame.
  if (target) target->SetBitmap(std::move(frame));
}

bool VideoPlayer::Try(const Action& action) {
  try {
    action();
    return true;
  } catch (const std::runtime_error& error) {
    // Stops first, so that a listener finds the player already reset.
    Stop();
    onError.Raise(fmt::format("Cannot play {}: {}", _source, error.what()));
    return false;
  }
}

void RegisterVideoTypes(TypeRegistry& types) { types.Add<VideoPlayer>(); }

}  // namespace Engine
