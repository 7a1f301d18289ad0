#include "platform/pipewire_stream.h"

#include "platform/pipewire_frame.h"

#include <pipewire/pipewire.h>
#include <spa/buffer/meta.h>
#include <spa/param/video/format-utils.h>
#include <spa/pod/builder.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <limits>
#include <mutex>
#include <vector>

namespace tw::platform {
namespace {

// Enough for the format offer with every readable format, and for the buffer and meta requests.
constexpr size_t kParamBytes = 1024;

void InitPipeWire() {
    static std::once_flag once;
    std::call_once(once, [] { pw_init(nullptr, nullptr); });
}

int ClampToInt(std::uint32_t value) {
    return static_cast<int>(std::min<std::uint32_t>(value, std::numeric_limits<int>::max()));
}

// Any size and frame rate in the formats this program reads; shared memory only.
const spa_pod* FormatOffer(spa_pod_builder& builder) {
    spa_pod_frame object{};
    spa_pod_builder_push_object(&builder, &object, SPA_TYPE_OBJECT_Format, SPA_PARAM_EnumFormat);
    spa_pod_builder_add(&builder, SPA_FORMAT_mediaType, SPA_POD_Id(SPA_MEDIA_TYPE_video),
                        SPA_FORMAT_mediaSubtype, SPA_POD_Id(SPA_MEDIA_SUBTYPE_raw), 0);
    spa_pod_builder_prop(&builder, SPA_FORMAT_VIDEO_format, 0);
    spa_pod_frame choice{};
    spa_pod_builder_push_choice(&builder, &choice, SPA_CHOICE_Enum, 0);
    const std::vector<std::uint32_t> formats = ReadableVideoFormats();
    spa_pod_builder_id(&builder, formats.front()); // the default
    for (std::uint32_t format : formats)
        spa_pod_builder_id(&builder, format);
    spa_pod_builder_pop(&builder, &choice);
    const spa_rectangle size{320, 240}, minSize{1, 1}, maxSize{16384, 16384};
    const spa_fraction rate{0, 1}, minRate{0, 1}, maxRate{1000, 1};
    spa_pod_builder_add(
        &builder, SPA_FORMAT_VIDEO_size, SPA_POD_CHOICE_RANGE_Rectangle(&size, &minSize, &maxSize),
        SPA_FORMAT_VIDEO_framerate, SPA_POD_CHOICE_RANGE_Fraction(&rate, &minRate, &maxRate), 0);
    return static_cast<const spa_pod*>(spa_pod_builder_pop(&builder, &object));
}

const spa_pod* BufferRequest(spa_pod_builder& builder) {
    spa_pod_frame object{};
    spa_pod_builder_push_object(&builder, &object, SPA_TYPE_OBJECT_ParamBuffers, SPA_PARAM_Buffers);
    spa_pod_builder_add(&builder, SPA_PARAM_BUFFERS_dataType,
                        SPA_POD_CHOICE_FLAGS_Int((1 << SPA_DATA_MemPtr) | (1 << SPA_DATA_MemFd)),
                        0);
    return static_cast<const spa_pod*>(spa_pod_builder_pop(&builder, &object));
}

const spa_pod* MetaRequest(spa_pod_builder& builder, spa_meta_type type, size_t size) {
    spa_pod_frame object{};
    spa_pod_builder_push_object(&builder, &object, SPA_TYPE_OBJECT_ParamMeta, SPA_PARAM_Meta);
    spa_pod_builder_add(&builder, SPA_PARAM_META_type, SPA_POD_Id(type), SPA_PARAM_META_size,
                        SPA_POD_Int(static_cast<int>(size)), 0);
    return static_cast<const spa_pod*>(spa_pod_builder_pop(&builder, &object));
}

} // namespace

// The PipeWire objects, which only the loop's thread touches once it runs, and what it hands to
// the reading thread under the mutex.
class PipeWireStream::Loop {
public:
    Loop(int remoteFd, std::uint32_t node) : node_(node) {
        InitPipeWire();
        thread_ = pw_thread_loop_new("tintwise-pipewire", nullptr);
        if (thread_)
            context_ = pw_context_new(pw_thread_loop_get_loop(thread_), nullptr, 0);
        if (!context_) {
            if (remoteFd >= 0)
                close(remoteFd);
            End(QStringLiteral("PipeWire could not be set up."));
            return;
        }
        core_ = remoteFd >= 0 ? pw_context_connect_fd(context_, remoteFd, nullptr, 0)
                              : pw_context_connect(context_, nullptr, 0);
        if (!core_) {
            End(QStringLiteral("PipeWire is not running (%1).")
                    .arg(QString::fromLocal8Bit(std::strerror(errno))));
            return;
        }
        pw_core_add_listener(core_, &coreListener_, &kCoreEvents, this);
        // The node must be among the objects the registry lists before the first reply.
        registry_ = pw_core_get_registry(core_, PW_VERSION_REGISTRY, 0);
        pw_registry_add_listener(registry_, &registryListener_, &kRegistryEvents, this);
        listed_ = pw_core_sync(core_, PW_ID_CORE, 0);

        stream_ = pw_stream_new(core_, "tintwise",
                                pw_properties_new(PW_KEY_MEDIA_TYPE, "Video", PW_KEY_MEDIA_CATEGORY,
                                                  "Capture", PW_KEY_MEDIA_ROLE, "Screen",
                                                  // Never another source when this one goes.
                                                  PW_KEY_NODE_DONT_RECONNECT, "true", nullptr));
        if (!stream_) {
            End(QStringLiteral("PipeWire refused a stream."));
            return;
        }
        pw_stream_add_listener(stream_, &streamListener_, &kStreamEvents, this);
        uchar bytes[kParamBytes];
        spa_pod_builder builder{};
        spa_pod_builder_init(&builder, bytes, sizeof bytes);
        const spa_pod* params[] = {FormatOffer(builder)};
        const int connected = pw_stream_connect(
            stream_, PW_DIRECTION_INPUT, node_,
            static_cast<pw_stream_flags>(PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS),
            params, 1);
        if (connected < 0 || pw_thread_loop_start(thread_) < 0)
            End(QStringLiteral("The PipeWire stream could not be connected."));
    }

    ~Loop() {
        // Once the thread has stopped, nothing calls back.
        if (thread_)
            pw_thread_loop_stop(thread_);
        if (stream_) {
            spa_hook_remove(&streamListener_);
            pw_stream_destroy(stream_);
        }
        if (registry_) {
            spa_hook_remove(&registryListener_);
            pw_proxy_destroy(reinterpret_cast<pw_proxy*>(registry_));
        }
        if (core_) {
            spa_hook_remove(&coreListener_);
            pw_core_disconnect(core_);
        }
        if (context_)
            pw_context_destroy(context_);
        if (thread_)
            pw_thread_loop_destroy(thread_);
    }

    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;

    bool WaitForFrame(int timeoutMs) {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, std::chrono::milliseconds(std::max(timeoutMs, 0)),
                          [this] { return count_ > waited_ || ended_; });
        if (count_ == waited_)
            return false;
        waited_ = count_;
        return true;
    }

    QImage LatestFrame() const {
        std::lock_guard lock(mutex_);
        return latest_;
    }

    quint64 FrameCount() const {
        std::lock_guard lock(mutex_);
        return count_;
    }

    bool Ended() const {
        std::lock_guard lock(mutex_);
        return ended_;
    }

    QString Error() const {
        std::lock_guard lock(mutex_);
        return error_;
    }

private:
    // The first reason stays: what follows from it says less.
    void End(const QString& why) {
        {
            std::lock_guard lock(mutex_);
            if (ended_)
                return;
            ended_ = true;
            error_ = why;
        }
        changed_.notify_all();
    }

    void Publish(const QImage& frame) {
        {
            std::lock_guard lock(mutex_);
            if (ended_)
                return;
            latest_ = frame;
            ++count_;
        }
        changed_.notify_all();
    }

    void FormatChanged(const spa_pod* param) {
        std::uint32_t mediaType = 0, mediaSubtype = 0;
        spa_video_info_raw info{};
        if (!param || spa_format_parse(param, &mediaType, &mediaSubtype) < 0 ||
            mediaType != SPA_MEDIA_TYPE_video || mediaSubtype != SPA_MEDIA_SUBTYPE_raw ||
            spa_format_video_raw_parse(param, &info) < 0)
            return;
        format_ = info.format;
        size_ = QSize(ClampToInt(info.size.width), ClampToInt(info.size.height));
        uchar bytes[kParamBytes];
        spa_pod_builder builder{};
        spa_pod_builder_init(&builder, bytes, sizeof bytes);
        const spa_pod* params[] = {
            BufferRequest(builder),
            MetaRequest(builder, SPA_META_Header, sizeof(spa_meta_header)),
            MetaRequest(builder, SPA_META_VideoCrop, sizeof(spa_meta_region)),
        };
        pw_stream_update_params(stream_, params, 3);
    }

    // Only the newest of the buffers waiting is converted; the others go back at once.
    void Process() {
        pw_buffer* newest = nullptr;
        while (pw_buffer* buffer = pw_stream_dequeue_buffer(stream_)) {
            if (newest)
                pw_stream_queue_buffer(stream_, newest);
            newest = buffer;
        }
        if (!newest)
            return;
        const QImage frame = ImageOf(*newest->buffer);
        pw_stream_queue_buffer(stream_, newest);
        if (!frame.isNull())
            Publish(frame);
    }

    QImage ImageOf(spa_buffer& buffer) const {
        const auto* header = static_cast<const spa_meta_header*>(
            spa_buffer_find_meta_data(&buffer, SPA_META_Header, sizeof(spa_meta_header)));
        if ((header && (header->flags & SPA_META_HEADER_FLAG_CORRUPTED)) || buffer.n_datas < 1)
            return {};
        const spa_data& data = buffer.datas[0];
        const spa_chunk* chunk = data.chunk;
        if (!data.data || !chunk || (chunk->flags & SPA_CHUNK_FLAG_CORRUPTED) ||
            chunk->offset > data.maxsize || chunk->size > data.maxsize - chunk->offset)
            return {};
        VideoFrame frame;
        frame.pixels = static_cast<const uchar*>(data.data) + chunk->offset;
        frame.bytes = chunk->size;
        frame.format = format_;
        frame.size = size_;
        frame.stride = chunk->stride;
        const auto* crop = static_cast<const spa_meta_region*>(
            spa_buffer_find_meta_data(&buffer, SPA_META_VideoCrop, sizeof(spa_meta_region)));
        if (crop && spa_meta_region_is_valid(crop))
            frame.crop =
                QRect(crop->region.position.x, crop->region.position.y,
                      ClampToInt(crop->region.size.width), ClampToInt(crop->region.size.height));
        return ImageFromVideoFrame(frame);
    }

    static const pw_core_events kCoreEvents;
    static const pw_registry_events kRegistryEvents;
    static const pw_stream_events kStreamEvents;

    const std::uint32_t node_;
    pw_thread_loop* thread_ = nullptr;
    pw_context* context_ = nullptr;
    pw_core* core_ = nullptr;
    pw_registry* registry_ = nullptr;
    pw_stream* stream_ = nullptr;
    spa_hook coreListener_{};
    spa_hook registryListener_{};
    spa_hook streamListener_{};
    int listed_ = 0;          // the reply that follows the registry's first list
    bool nodeListed_ = false; // the registry has listed the node
    std::uint32_t format_ = SPA_VIDEO_FORMAT_UNKNOWN;
    QSize size_;

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    QImage latest_;
    quint64 count_ = 0;
    quint64 waited_ = 0; // the count the last successful wait saw
    bool ended_ = false;
    QString error_;
};

const pw_core_events PipeWireStream::Loop::kCoreEvents = [] {
    pw_core_events events{};
    events.version = PW_VERSION_CORE_EVENTS;
    events.done = [](void* data, std::uint32_t id, int seq) {
        auto* self = static_cast<Loop*>(data);
        if (id == PW_ID_CORE && seq == self->listed_ && !self->nodeListed_)
            self->End(QStringLiteral("PipeWire has no node %1.").arg(self->node_));
    };
    events.error = [](void* data, std::uint32_t id, int, int res, const char* message) {
        // Errors of other objects reach the stream, which reports its own.
        if (id != PW_ID_CORE)
            return;
        auto* self = static_cast<Loop*>(data);
        self->End(res == -EPIPE
                      ? QStringLiteral("PipeWire has gone away.")
                      : QStringLiteral("PipeWire failed: %1").arg(QString::fromUtf8(message)));
    };
    return events;
}();

const pw_registry_events PipeWireStream::Loop::kRegistryEvents = [] {
    pw_registry_events events{};
    events.version = PW_VERSION_REGISTRY_EVENTS;
    events.global = [](void* data, std::uint32_t id, std::uint32_t, const char* type, std::uint32_t,
                       const spa_dict*) {
        auto* self = static_cast<Loop*>(data);
        if (id == self->node_ && std::strcmp(type, PW_TYPE_INTERFACE_Node) == 0)
            self->nodeListed_ = true;
    };
    events.global_remove = [](void* data, std::uint32_t id) {
        auto* self = static_cast<Loop*>(data);
        if (id == self->node_ && self->nodeListed_)
            self->End(QStringLiteral("The PipeWire stream's source has gone away."));
    };
    return events;
}();

const pw_stream_events PipeWireStream::Loop::kStreamEvents = [] {
    pw_stream_events events{};
    events.version = PW_VERSION_STREAM_EVENTS;
    events.state_changed = [](void* data, pw_stream_state old, pw_stream_state state,
                              const char* error) {
        auto* self = static_cast<Loop*>(data);
        if (state == PW_STREAM_STATE_ERROR)
            self->End(QStringLiteral("The PipeWire stream failed: %1")
                          .arg(QString::fromUtf8(error ? error : "no reason given")));
        else if (state == PW_STREAM_STATE_UNCONNECTED && old != PW_STREAM_STATE_UNCONNECTED)
            self->End(QStringLiteral("The PipeWire stream was disconnected."));
    };
    events.param_changed = [](void* data, std::uint32_t id, const spa_pod* param) {
        if (id == SPA_PARAM_Format)
            static_cast<Loop*>(data)->FormatChanged(param);
    };
    events.process = [](void* data) { static_cast<Loop*>(data)->Process(); };
    return events;
}();

PipeWireStream::PipeWireStream(int remoteFd, std::uint32_t node)
    : loop_(std::make_unique<Loop>(remoteFd, node)) {}

PipeWireStream::~PipeWireStream() = default;

bool PipeWireStream::WaitForFrame(int timeoutMs) {
    return loop_->WaitForFrame(timeoutMs);
}

QImage PipeWireStream::LatestFrame() const {
    return loop_->LatestFrame();
}

quint64 PipeWireStream::FrameCount() const {
    return loop_->FrameCount();
}

bool PipeWireStream::Ended() const {
    return loop_->Ended();
}

QString PipeWireStream::Error() const {
    return loop_->Error();
}

} // namespace tw::platform
