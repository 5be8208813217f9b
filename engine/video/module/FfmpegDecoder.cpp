extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/video/VideoDecoder.h"

namespace {

constexpr int64_t kMaxPixels = 4096 * 2304;

// FFmpeg's free functions take the address of the pointer in order to null it, so operator() gives
// them that of its own copy.
template <class T, void (*Free)(T**)>
struct Deleter {
  void operator()(T* owned) const { Free(&owned); }
};
template <class T, void (*Free)(T**)>
using Owned = std::unique_ptr<T, Deleter<T, Free>>;

// Passes a result of 0 or more through, so that a call that returns an index can be wrapped in
// place.
int Checked(int result) {
  if (result >= 0) return result;
  char reason[AV_ERROR_MAX_STRING_SIZE];
  throw std::runtime_error(av_make_error_string(reason, sizeof reason, result));
}

/// The file may have come from the network: it is never a playlist or anything else that names further files.
AVFormatContext* OpenPlainFile(const std::string& path) {
  AVDictionary* options = nullptr;
  av_dict_set(&options, "protocol_whitelist", "file", 0);
  av_dict_set(&options, "format_whitelist", "mov,mp4,matroska,webm,ogg,gif,yuv4mpegpipe", 0);
  AVFormatContext* file = nullptr;
  // The prefix keeps a path with a colon in it from being read as another protocol. On failure,
  // FFmpeg frees the context itself.
  const int result = avformat_open_input(&file, ("file:" + path).c_str(), nullptr, &options);
  av_dict_free(&options);
  // Comes after the options are freed, since it may throw.
  Checked(result);
  return file;
}

class FfmpegDecoder final : public Engine::VideoDecoder {
 public:
  explicit FfmpegDecoder(const char* path) : _file(OpenPlainFile(path)) {
    Checked(avformat_find_stream_info(_file.get(), nullptr));
    const AVCodec* codec = nullptr;
    // Without a video stream the result is negative and throws before it can serve as an index.
    _stream = _file->streams[Checked(av_find_best_stream(_file.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0))];
    _codec.reset(avcodec_alloc_context3(codec));
    Checked(avcodec_parameters_to_context(_codec.get(), _stream->codecpar));
    _codec->max_pixels = kMaxPixels;
    Checked(avcodec_open2(_codec.get(), codec, nullptr));
  }

  // Both sizes are those of the current frame, so they are 0 until Advance first succeeds.
  int Width() const override { return _frame->width; }
  int Height() const override { return _frame->height; }

  // Decodes into _next and swaps only on success: receiving clears its target first, so at the end
  // of the file _frame still holds the last picture.
  bool Advance() override {
    int result = 0;
    while ((result = avcodec_receive_frame(_codec.get(), _next.get())) == AVERROR(EAGAIN)) FeedPacket();
    if (result == AVERROR_EOF) return false;
    Checked(result);
    std::swap(_frame, _next);
    return true;
  }

  // A rate of 30000/1001 gives about 0.0334 s, 1000 frames a second is held to 1/240 s, and an
  // unknown rate counts as 30.
  double FrameSeconds() const override {
    const AVRational rate = av_guess_frame_rate(_file.get(), _stream, _frame.get());
    return rate.num > 0 && rate.den > 0 ? std::clamp(1 / av_q2d(rate), 1.0 / 240, 10.0) : 1.0 / 30;
  }

  std::vector<uint8_t> Pixels() override {
    // FFmpeg either reuses the context it is given or frees it, hence the release.
    _scaler.reset(sws_getCachedContext(_scaler.release(), Width(), Height(), static_cast<AVPixelFormat>(_frame->format),
                                       Width(), Height(), AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!_scaler) throw std::runtime_error("its pixel format is not supported");

    // The scaler writes whole vectors, which may reach past the last pixel.
    constexpr size_t kSlack = 128;
    const int strides[4] = {Width() * 4};
    std::vector<uint8_t> pixels(static_cast<size_t>(strides[0]) * Height() + kSlack);
    uint8_t* const planes[4] = {pixels.data()};
    Checked(sws_scale(_scaler.get(), _frame->data, _frame->linesize, 0, Height(), planes, strides));
    pixels.resize(pixels.size() - kSlack);
    return pixels;
  }

 private:
  /// At the end of the file, this has the codec give up the frames that it holds back.
  void FeedPacket() {
    const Owned<AVPacket, av_packet_free> packet(av_packet_alloc());
    // Packets of other streams, such as audio, are dropped, and Advance asks again. A failed read
    // counts as the end.
    const bool hasEnded = av_read_frame(_file.get(), packet.get()) < 0;
    if (hasEnded || packet->stream_index == _stream->index) {
      Checked(avcodec_send_packet(_codec.get(), hasEnded ? nullptr : packet.get()));
    }
  }

  // Members are destroyed in reverse, so the codec goes before the file, which owns _stream.
  Owned<AVFormatContext, avformat_close_input> _file;
  AVStream* _stream = nullptr;
  Owned<AVCodecContext, avcodec_free_context> _codec;
  Owned<AVFrame, av_frame_free> _frame{av_frame_alloc()};
  Owned<AVFrame, av_frame_free> _next{av_frame_alloc()};
  std::unique_ptr<SwsContext, void (*)(SwsContext*)> _scaler{nullptr, sws_freeContext};
};

}  // namespace

// The caller owns the result and has to call Advance before it reads a frame. The log level holds
// for the whole process; failures arrive as exceptions instead.
Engine::VideoDecoder* KestrumOpenVideo(const char* path) {
  av_log_set_level(AV_LOG_QUIET);
  return new FfmpegDecoder(path);
}
