/*
 * Wraps FFmpeg's demuxer, decoders and scaler behind the decoder class, so its types stay in this
 * translation unit. Open builds a State with the chosen picture stream and its codec; NextFrame
 * then pulls packets from the container, feeds the codec and converts each finished picture to
 * RGBA. Sound takes a separate path: ReadSound opens the file again for itself and decodes the
 * whole track in one go. The helpers return false with a reason in the caller's problem string,
 * worded to follow the file's name.
 */
#include "engine/video/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <mutex>

namespace engine {

namespace {

std::string ErrorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// FFmpeg's own chatter would reach stderr of every run; failures are reported through
// Problem() instead.
void QuietLibraries() {
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

// FFmpeg's free functions take the address of a pointer and null it. The closers pass their own
// parameter's address, which suits unique_ptr because it gives up its copy anyway.
struct FormatCloser {
    void operator()(AVFormatContext* f) const { avformat_close_input(&f); }
};
struct CodecCloser {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameCloser {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketCloser {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
using FormatPtr = std::unique_ptr<AVFormatContext, FormatCloser>;
using CodecPtr = std::unique_ptr<AVCodecContext, CodecCloser>;
using FramePtr = std::unique_ptr<AVFrame, FrameCloser>;
using PacketPtr = std::unique_ptr<AVPacket, PacketCloser>;

bool OpenFormat(const std::string& file, FormatPtr& out, std::string& problem) {
    QuietLibraries();
    AVFormatContext* raw = nullptr;
    if (int rc = avformat_open_input(&raw, file.c_str(), nullptr, nullptr); rc < 0) {
        problem = "cannot be opened (" + ErrorText(rc) + ")";
        return false;
    }
    // Ownership passes on only now: avformat_open_input frees the context itself when it fails.
    // From here the caller's pointer closes the file, also when the stream info below cannot be
    // read.
    out.reset(raw);
    if (int rc = avformat_find_stream_info(raw, nullptr); rc < 0) {
        problem = "has no readable streams (" + ErrorText(rc) + ")";
        return false;
    }
    return true;
}

bool OpenCodec(AVFormatContext* format, AVMediaType type, int& stream, CodecPtr& out, std::string& problem) {
    const AVCodec* codec = nullptr;
    // Picks the stream FFmpeg rates best for this type together with a decoder for it; the index
    // also tells the callers which packets to keep.
    stream = av_find_best_stream(format, type, -1, -1, &codec, 0);
    if (stream < 0 || !codec) {
        problem = type == AVMEDIA_TYPE_VIDEO ? "has no picture stream that decodes" : "has no sound stream that decodes";
        return false;
    }
    CodecPtr context(avcodec_alloc_context3(codec));
    if (!context || avcodec_parameters_to_context(context.get(), format->streams[stream]->codecpar) < 0) {
        problem = "has codec parameters that cannot be read";
        return false;
    }
    if (int rc = avcodec_open2(context.get(), codec, nullptr); rc < 0) {
        problem = "has a codec that cannot be opened (" + ErrorText(rc) + ")";
        return false;
    }
    // Handed over only when fully opened, so a failure leaves the caller's pointer as it was.
    out = std::move(context);
    return true;
}

// One sample of any packed or planar format the sound decoders give, as 16-bit.
int16_t SampleAt(const AVFrame& frame, AVSampleFormat format, int channel, int index, int channels) {
    const bool planar = av_sample_fmt_is_planar(format);
    const uint8_t* base = planar ? frame.extended_data[channel] : frame.extended_data[0];
    // Planar formats hold one buffer per channel, packed ones interleave. Sample 3 of channel 1 in
    // stereo is element 3 of the second plane, or element 3 * 2 + 1 = 7 of the only one.
    const int at = planar ? index : index * channels + channel;
    double value = 0;
    switch (av_get_packed_sample_fmt(format)) {
        // Unsigned 8-bit sound is centred on 128: 192 gives 0.5, which ends up as 16384 below.
        case AV_SAMPLE_FMT_U8: value = (reinterpret_cast<const uint8_t*>(base)[at] - 128) / 128.0; break;
        case AV_SAMPLE_FMT_S16: return reinterpret_cast<const int16_t*>(base)[at];
        case AV_SAMPLE_FMT_S32: value = reinterpret_cast<const int32_t*>(base)[at] / 2147483648.0; break;
        case AV_SAMPLE_FMT_FLT: value = reinterpret_cast<const float*>(base)[at]; break;
        case AV_SAMPLE_FMT_DBL: value = reinterpret_cast<const double*>(base)[at]; break;
        default: return 0;
    }
    // Floating-point sound may go beyond full scale; without the clamp the cast would wrap loud
    // peaks to the wrong sign.
    return static_cast<int16_t>(std::lround(std::clamp(value, -1.0, 1.0) * 32767.0));
}

}  // namespace

// Everything that belongs to one opened file, so closing is just dropping it. The scaler is a raw
// pointer because sws_getCachedContext replaces it in place; the destructor frees the last one,
// and null is fine there.
struct VideoDecoder::State {
    std::string file;
    FormatPtr format;
    CodecPtr codec;
    int stream = -1;
    bool hasAudio = false;
    PacketPtr packet{av_packet_alloc()};
    FramePtr frame{av_frame_alloc()};
    SwsContext* scaler = nullptr;
    // While draining, the file is read through but the codec may still hold pictures; once ended,
    // NextFrame gives nothing more until the file is reopened.
    bool draining = false, ended = false;

    ~State() { sws_freeContext(scaler); }
};

VideoDecoder::VideoDecoder() = default;
// Defined here because unique_ptr needs the complete State to delete it.
VideoDecoder::~VideoDecoder() = default;

bool VideoDecoder::Open(const std::string& file) {
    Close();
    problem_.clear();
    // Built on the side and moved into state_ only at the end, so a failed Open leaves the decoder
    // closed, with the reason in problem_.
    auto state = std::make_unique<State>();
    state->file = file;
    if (!OpenFormat(file, state->format, problem_)) return false;
    if (!OpenCodec(state->format.get(), AVMEDIA_TYPE_VIDEO, state->stream, state->codec, problem_)) return false;
    if (state->codec->width <= 0 || state->codec->height <= 0) {
        problem_ = "has a picture without a size";
        return false;
    }
    // Tells only that a sound stream exists, not that it decodes; ReadSound can still fail when
    // this is true.
    state->hasAudio = av_find_best_stream(state->format.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0) >= 0;
    state_ = std::move(state);
    return true;
}

// Leaves problem_ alone, so the reason for a failure can still be read after closing.
// VideoPlayer::Fail relies on this, as it holds a reference to it across the close.
void VideoDecoder::Close() { state_.reset(); }

bool VideoDecoder::IsOpen() const { return state_ != nullptr; }

int VideoDecoder::Width() const { return state_ ? state_->codec->width : 0; }
int VideoDecoder::Height() const { return state_ ? state_->codec->height : 0; }
bool VideoDecoder::HasAudio() const { return state_ && state_->hasAudio; }

double VideoDecoder::Length() const {
    if (!state_) return 0;
    const AVStream* s = state_->format->streams[state_->stream];
    // The stream's own duration counts in its time base: 90000 units of 1/45000 s are 2 s. The
    // container's duration, in AV_TIME_BASE units, is the fallback.
    if (s->duration != AV_NOPTS_VALUE && s->duration > 0) return static_cast<double>(s->duration) * av_q2d(s->time_base);
    if (state_->format->duration != AV_NOPTS_VALUE && state_->format->duration > 0)
        return static_cast<double>(state_->format->duration) / AV_TIME_BASE;
    return 0;
}

double VideoDecoder::FrameRate() const {
    if (!state_) return 0;
    const AVRational rate = state_->format->streams[state_->stream]->avg_frame_rate;
    // The rate is a fraction, such as 30000/1001 for about 29.97; an unknown one has a zero part
    // and must not be divided.
    return rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0;
}

bool VideoDecoder::NextFrame(Frame& out) {
    if (!state_ || state_->ended) return false;
    State& s = *state_;
    while (true) {
        // Asks for a finished picture before feeding more, since one packet need not give exactly
        // one picture. EAGAIN means the codec needs another packet first.
        const int got = avcodec_receive_frame(s.codec.get(), s.frame.get());
        if (got == 0) break;
        if (got == AVERROR_EOF) {
            s.ended = true;
            return false;
        }
        if (got != AVERROR(EAGAIN)) {
            problem_ = "stopped decoding (" + ErrorText(got) + ")";
            s.ended = true;
            return false;
        }
        // No more input can come after the flush, so asking again would loop forever.
        if (s.draining) {
            s.ended = true;
            return false;
        }
        // The decoder wants more input: the next packet of the picture stream.
        int read = 0;
        while ((read = av_read_frame(s.format.get(), s.packet.get())) == 0 && s.packet->stream_index != s.stream)
            av_packet_unref(s.packet.get());
        if (read < 0) {
            s.draining = true;
            // A null packet flushes the codec: it then hands out the pictures it held back for
            // reordering, which would otherwise be missing at the end of the clip.
            avcodec_send_packet(s.codec.get(), nullptr);
            continue;
        }
        const int sent = avcodec_send_packet(s.codec.get(), s.packet.get());
        av_packet_unref(s.packet.get());
        if (sent < 0 && sent != AVERROR(EAGAIN)) {
            problem_ = "has a picture that does not decode (" + ErrorText(sent) + ")";
            s.ended = true;
            return false;
        }
    }
    AVFrame& f = *s.frame;
    // Reuses the scaler while size and pixel format stay the same and replaces it when the stream
    // changes them. Input and output sizes are equal, so only the pixel format is converted.
    s.scaler = sws_getCachedContext(s.scaler, f.width, f.height, static_cast<AVPixelFormat>(f.format), f.width, f.height,
                                    AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!s.scaler) {
        problem_ = "has pictures that cannot be converted";
        s.ended = true;
        av_frame_unref(&f);
        return false;
    }
    out.width = f.width;
    out.height = f.height;
    out.rgba.resize(static_cast<size_t>(f.width) * static_cast<size_t>(f.height) * 4);
    uint8_t* planes[4] = {out.rgba.data(), nullptr, nullptr, nullptr};
    // Rows are packed without padding, as Frame promises: 640 pixels take 2560 bytes.
    int strides[4] = {f.width * 4, 0, 0, 0};
    sws_scale(s.scaler, f.data, f.linesize, 0, f.height, planes, strides);
    const AVStream* stream = s.format->streams[s.stream];
    const int64_t pts = f.best_effort_timestamp != AV_NOPTS_VALUE ? f.best_effort_timestamp : f.pts;
    // Some streams do not start at zero. With a time base of 1/1000, a picture stamped 3000 in a
    // stream starting at 1000 is at 2 s.
    const int64_t start = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
    out.time = pts != AV_NOPTS_VALUE ? static_cast<double>(pts - start) * av_q2d(stream->time_base) : out.time;
    av_frame_unref(&f);
    return true;
}

bool VideoDecoder::Rewind() {
    if (!state_) return false;
    // Must be a copy: Open closes first, which destroys the State that owns the string.
    const std::string file = state_->file;
    // Reopening is exact for every container, where seeking is not.
    return Open(file);
}

bool VideoDecoder::ReadSound(const std::string& file, Sound& out, std::string& problem) {
    FormatPtr format;
    CodecPtr codec;
    int stream = -1;
    if (!OpenFormat(file, format, problem)) return false;
    if (!OpenCodec(format.get(), AVMEDIA_TYPE_AUDIO, stream, codec, problem)) return false;
    const int channels = codec->ch_layout.nb_channels;
    if (channels <= 0 || codec->sample_rate <= 0) {
        problem = "has a sound stream without channels or rate";
        return false;
    }
    out.frequency = codec->sample_rate;
    out.channels = channels;
    out.samples.clear();
    PacketPtr packet(av_packet_alloc());
    FramePtr frame(av_frame_alloc());
    // One packet can hold several sound frames, so this empties the codec after each packet it
    // accepts and once more after the flush.
    auto drain = [&] {
        while (avcodec_receive_frame(codec.get(), frame.get()) == 0) {
            const auto fmt = static_cast<AVSampleFormat>(frame->format);
            for (int i = 0; i < frame->nb_samples; ++i)
                for (int c = 0; c < channels; ++c) out.samples.push_back(SampleAt(*frame, fmt, c, i, channels));
            av_frame_unref(frame.get());
        }
    };
    while (av_read_frame(format.get(), packet.get()) == 0) {
        // A packet the codec rejects is skipped and the rest of the track still decodes.
        if (packet->stream_index == stream && avcodec_send_packet(codec.get(), packet.get()) == 0) drain();
        av_packet_unref(packet.get());
    }
    // Flushes the codec, or the samples it still holds would be cut off the end.
    avcodec_send_packet(codec.get(), nullptr);
    drain();
    if (out.samples.empty()) {
        problem = "has a sound stream without samples";
        return false;
    }
    return true;
}

}  // namespace engine
